// The game's own trigonometry (src/platform/core/portable_maths.h) against the desktop's C library
// (glibc's, reached through dlopen, since the program's sinf and friends are the game's own), per
// call, over 1,024 arguments of the sizes the game passes: angles within a few turns, and
// direction components for atan2, asin and acos.
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/core/portable_maths.h"

namespace sw {
namespace {

constexpr int kCount = 1024;

// F must be the C function's exact signature, since the cast from dlsym's untyped pointer checks
// nothing. A missing library or symbol aborts the run, so no figure ever comes from a null
// pointer.
template <typename F>
F* libm(const char* name) {
    // Each F has its own static handle, opened on the first lookup with that signature. It is
    // never closed, so the returned pointers stay valid until exit.
    static void* const library = dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
    void* symbol = library ? dlsym(library, name) : nullptr;
    if (!symbol) std::abort();
    return reinterpret_cast<F*>(symbol);
}

// The seed is fixed, so two benchmarks with the same type and range time the same arguments in the
// same order.
template <typename T>
std::array<T, kCount> spread(double from, double to) {
    std::array<T, kCount> a{};
    std::uint64_t state = 12345;
    for (T& x : a) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the top 53 bits, which a double holds exactly, and the scale maps them
        // to [0, 1). A shifted value of 2^52 gives 0.5, which is 0 in the range -20 to 20.
        x = static_cast<T>(from + (to - from) * static_cast<double>(state >> 11) * 0x1p-53);
    }
    return a;
}

template <typename T, typename F>
void unary(benchmark::State& state, F f, double from, double to) {
    // Filled before the timed loop, so that making the arguments costs nothing in the figures.
    const auto args = spread<T>(from, to);
    // One iteration is a pass over all 1,024 arguments. DoNotOptimize makes each result count as
    // used; without it the compiler could drop the calls.
    for (auto _ : state)
        for (const T x : args) benchmark::DoNotOptimize(f(x));
    // The time shown is per pass, and this adds the rate per call: a pass of 2,048 ns is 2 ns a
    // call, or 500 million items a second.
    state.SetItemsProcessed(state.iterations() * kCount);
}

template <typename T, typename F>
void binary(benchmark::State& state, F f) {
    const auto ys = spread<T>(-10, 10), xs = spread<T>(-7, 13);
    for (auto _ : state)
        for (int i = 0; i < kCount; ++i) benchmark::DoNotOptimize(f(ys[i], xs[i]));
    state.SetItemsProcessed(state.iterations() * kCount);
}

constexpr double kTurns = 20; // radians either way

void BM_OursSinf(benchmark::State& s) { unary<float>(s, [](float x) { return maths::sin(x); }, -kTurns, kTurns); }
void BM_LibmSinf(benchmark::State& s) { unary<float>(s, libm<float(float)>("sinf"), -kTurns, kTurns); }
void BM_OursCosf(benchmark::State& s) { unary<float>(s, [](float x) { return maths::cos(x); }, -kTurns, kTurns); }
void BM_LibmCosf(benchmark::State& s) { unary<float>(s, libm<float(float)>("cosf"), -kTurns, kTurns); }
void BM_OursSincosf(benchmark::State& s) {
    // Adding the two results makes both of them needed, and the libm twin pays for the same
    // addition.
    unary<float>(s, [](float x) { float a, b; maths::sincos(x, a, b); return a + b; }, -kTurns, kTurns);
}
void BM_LibmSincosf(benchmark::State& s) {
    // Looked up once, outside the timed loop; the lambda turns its two output pointers into one
    // return value.
    auto* f = libm<void(float, float*, float*)>("sincosf");
    unary<float>(s, [f](float x) { float a, b; f(x, &a, &b); return a + b; }, -kTurns, kTurns);
}
// 1.5 stays just short of the pole at pi/2, about 1.5708.
void BM_OursTanf(benchmark::State& s) { unary<float>(s, [](float x) { return maths::tan(x); }, -1.5, 1.5); }
void BM_LibmTanf(benchmark::State& s) { unary<float>(s, libm<float(float)>("tanf"), -1.5, 1.5); }
// Arcsine and arccosine are defined on [-1, 1] only.
void BM_OursAsinf(benchmark::State& s) { unary<float>(s, [](float x) { return maths::asin(x); }, -1, 1); }
void BM_LibmAsinf(benchmark::State& s) { unary<float>(s, libm<float(float)>("asinf"), -1, 1); }
void BM_OursAcosf(benchmark::State& s) { unary<float>(s, [](float x) { return maths::acos(x); }, -1, 1); }
void BM_LibmAcosf(benchmark::State& s) { unary<float>(s, libm<float(float)>("acosf"), -1, 1); }
void BM_OursAtan2f(benchmark::State& s) { binary<float>(s, [](float y, float x) { return maths::atan2(y, x); }); }
void BM_LibmAtan2f(benchmark::State& s) { binary<float>(s, libm<float(float, float)>("atan2f")); }
void BM_OursSin(benchmark::State& s) { unary<double>(s, [](double x) { return maths::sin(x); }, -kTurns, kTurns); }
void BM_LibmSin(benchmark::State& s) { unary<double>(s, libm<double(double)>("sin"), -kTurns, kTurns); }
void BM_OursCos(benchmark::State& s) { unary<double>(s, [](double x) { return maths::cos(x); }, -kTurns, kTurns); }
void BM_LibmCos(benchmark::State& s) { unary<double>(s, libm<double(double)>("cos"), -kTurns, kTurns); }
void BM_OursAtan2(benchmark::State& s) { binary<double>(s, [](double y, double x) { return maths::atan2(y, x); }); }
void BM_LibmAtan2(benchmark::State& s) { binary<double>(s, libm<double(double, double)>("atan2")); }
// Beyond the short reduction: the rare huge argument.
void BM_OursSinfHuge(benchmark::State& s) { unary<float>(s, [](float x) { return maths::sin(x); }, 1e3, 1e30); }
// The spread is linear, so nearly all the arguments are enormous: a fraction of 0.5 gives about
// 5e29.
void BM_LibmSinfHuge(benchmark::State& s) { unary<float>(s, libm<float(float)>("sinf"), 1e3, 1e30); }

BENCHMARK(BM_OursSinf);
BENCHMARK(BM_LibmSinf);
BENCHMARK(BM_OursCosf);
BENCHMARK(BM_LibmCosf);
BENCHMARK(BM_OursSincosf);
BENCHMARK(BM_LibmSincosf);
BENCHMARK(BM_OursTanf);
BENCHMARK(BM_LibmTanf);
BENCHMARK(BM_OursAsinf);
BENCHMARK(BM_LibmAsinf);
BENCHMARK(BM_OursAcosf);
BENCHMARK(BM_LibmAcosf);
BENCHMARK(BM_OursAtan2f);
BENCHMARK(BM_LibmAtan2f);
BENCHMARK(BM_OursSin);
BENCHMARK(BM_LibmSin);
BENCHMARK(BM_OursCos);
BENCHMARK(BM_LibmCos);
BENCHMARK(BM_OursAtan2);
BENCHMARK(BM_LibmAtan2);
BENCHMARK(BM_OursSinfHuge);
BENCHMARK(BM_LibmSinfHuge);

} // namespace
} // namespace sw

// Defines main, so it stands outside the namespaces. --benchmark_filter=Sinf runs the plain and
// the huge sinf pairs.
BENCHMARK_MAIN();
