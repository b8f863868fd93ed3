// The game's own trigonometry against the desktop's C library (glibc's, reached through dlopen so
// that the program's own sinf and friends don't stand in for it) over a large table of arguments,
// and the values C specifies exactly: signed zeros, infinities, NaN and atan2's quadrants.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/portable_maths.h"

namespace sw::test {
namespace {

// Looks a function up in glibc's maths library through a handle of its own, so the search doesn't
// begin with the program's functions of the same name. The static handle is opened once for each F
// and never closed. A missing library or name records a failure and returns null without stopping
// the test, so callers must check the pointer before calling it. F has to match the real
// signature; the cast can't check it.
template <typename F>
F* libm(const char* name) {
    static void* const library = dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
    void* symbol = library ? dlsym(library, name) : nullptr;
    if (!symbol) ADD_FAILURE() << "no " << name << " in libm.so.6";
    return reinterpret_cast<F*>(symbol);
}

// Distance in units in the last place, counting across zero; NaN and NaN are equal.
std::int64_t ulps(double a, double b) {
    // A NaN against a number gets the largest distance, which is over any tolerance used here.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : std::numeric_limits<std::int64_t>::max();
    const auto ordered = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        // Negative values have the sign bit set, so as integers they start at the minimum and grow
        // as the value falls. Subtracting from the minimum turns them round: -0.0 becomes 0 and
        // the smallest negative subnormal becomes -1. Zeros of either sign are therefore 0 apart,
        // and a check of a zero's sign has to compare bits instead.
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

// The same count for floats. The bits are widened to 64 before the subtraction, since two floats
// of opposite sign can lie almost 2^32 steps apart.
std::int64_t ulps(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : std::numeric_limits<std::int64_t>::max();
    const auto ordered = [](float x) {
        const auto bits = static_cast<std::int64_t>(std::bit_cast<std::int32_t>(x));
        return bits < 0 ? std::int64_t{std::numeric_limits<std::int32_t>::min()} - bits : bits;
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

// A fixed sequence of pseudo-random numbers (splitmix64), the same on every run.
struct Sequence {
    std::uint64_t state = 0x5eed5eed5eed5eedULL;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // The top 53 bits scaled by 2^-53: a multiple of 2^-53 from 0 up to but not including 1, held
    // exactly by a double.
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    double uniform(double from, double to) { return from + (to - from) * unit(); }
    // |x| spread evenly over the exponents from 2^low to 2^high, either sign.
    double magnitude(int low, int high) {
        // The remainder picks one of high - low + 1 exponents, both ends included, so high must
        // not be below low: (-40, 30) gives 71 of them. The factor in front runs from 1 to 2, so a
        // result can come close to 2^(high + 1).
        const double x = std::ldexp(1 + unit(), low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1)));
        return (next() & 1) != 0 ? -x : x;
    }
};

constexpr double kHalfPi = 1.5707963267948966;

// The 25 fixed values and three for each of 4001 multiples, 12028 in all. Many lie outside the
// domain of asin and acos; there both sides should give NaN, which ulps counts as equal.
template <typename T>
std::vector<T> edgeArguments() {
    using L = std::numeric_limits<T>;
    std::vector<T> v = {T(0), -T(0), L::denorm_min(), -L::denorm_min(), L::min(), -L::min(), L::max(), -L::max(),
                        L::infinity(), -L::infinity(), L::quiet_NaN(), T(1), T(-1), T(0.5), T(1e-5), T(1e22), T(-1e22),
                        T(1e30), T(0x1p-26), T(0x1p-27), T(0.78539816), T(804), T(805), T(-804.5), T(1e6)};
    // The arguments of T nearest the multiples of pi/2, where the reduction cancels most.
    for (int k = -2000; k <= 2000; ++k) {
        // The product is formed in double and only then rounded to T. The neighbours are taken
        // after that, so they are one step of T away, not one step of double. For k = 0 they are
        // the two smallest subnormals.
        const T x = static_cast<T>(k * kHalfPi);
        v.insert(v.end(), {x, std::nextafter(x, L::infinity()), std::nextafter(x, -L::infinity())});
    }
    return v;
}

// The edge cases followed by 400000 drawn values. The sequence starts afresh from its fixed seed
// on each call, so a failing argument comes up again on the next run.
template <typename T>
std::vector<T> trigArguments() {
    std::vector<T> v = edgeArguments<T>();
    Sequence s;
    // The exponent of the largest finite T: 127 for float, 1023 for double.
    const int top = std::numeric_limits<T>::max_exponent - 1;
    for (int i = 0; i < 100000; ++i) {
        // Four spreads: a little over one turn around zero, some 160 turns to either side, small
        // to large magnitudes, and magnitudes up to the top of T's range, where the reduction has
        // the most multiples to take away.
        v.push_back(static_cast<T>(s.uniform(-4, 4)));
        v.push_back(static_cast<T>(s.uniform(-1000, 1000)));
        v.push_back(static_cast<T>(s.magnitude(-40, 30)));
        v.push_back(static_cast<T>(s.magnitude(-30, top)));
    }
    return v;
}

template <typename F, typename T>
auto call(F f, T x) {
    return f(x);
}

// Chosen over the overload above for a pair, being the more specialised, so compare can treat
// functions of one and of two arguments alike. The pair holds y first, as atan2 takes it.
template <typename F, typename T>
auto call(F f, const std::pair<T, T>& yx) {
    return f(yx.first, yx.second);
}

// Hexadecimal floating point shows the value exactly, so a reported argument can be pasted back
// into a test. A float widens to double without loss.
std::string shown(double x) {
    std::ostringstream out;
    out << std::hexfloat << x;
    return out.str();
}

template <typename T>
std::string shown(const std::pair<T, T>& yx) {
    return shown(yx.first) + ", " + shown(yx.second);
}

struct Comparison {
    // The largest distance seen, in ulp, whether or not it was within the tolerance.
    std::int64_t worst = 0;
    // How many results were not 0 ulp from the reference; a zero of the other sign doesn't count.
    std::size_t differing = 0;
};

// Ours against a reference over the arguments, each result at most `tolerance` ulp away.
template <typename Argument, typename Ours, typename Theirs>
Comparison compare(const std::string& name, const std::vector<Argument>& arguments, Ours ours, Theirs theirs,
                   std::int64_t tolerance) {
    Comparison c;
    int reported = 0;
    for (const Argument& a : arguments) {
        const auto mine = call(ours, a);
        // The reference is brought to the type of our result. When a double function is the
        // reference for a float one, this is the rounding to float that a tolerance of 0 then
        // tests against.
        const auto reference = static_cast<decltype(mine)>(call(theirs, a));
        const std::int64_t d = ulps(mine, reference);
        c.worst = std::max(c.worst, d);
        c.differing += d != 0;
        // The count goes up only for results beyond the tolerance, and only the first five are
        // reported, so a broken function doesn't flood the log. Those five already fail the test;
        // the summary below still covers every argument.
        if (d > tolerance && ++reported <= 5)
            ADD_FAILURE() << name << "(" << shown(a) << ") = " << shown(mine) << ", the reference's " << shown(reference);
    }
    std::cout << name << ": at most " << c.worst << " ulp from the reference over " << arguments.size() << " arguments, "
              << c.differing << " differing\n";
    return c;
}

// A float function: within an ulp of the C library's float function, and correctly rounded, that
// is equal to the C library's double function rounded to float.
template <typename Argument, typename Ours, typename Float, typename Double>
void expectFloatFunction(const char* name, const std::vector<Argument>& arguments, Ours ours, Float libmFloat,
                         Double libmDouble) {
    // The returned counts aren't needed here, as compare itself records a failure for anything
    // beyond the tolerance.
    compare(name, arguments, ours, libmFloat, 1);
    compare(std::string(name) + " against the double rounded to float", arguments, ours, libmDouble, 0);
}

// A double function: within an ulp of the C library's, and giving its very bits but for under 4
// arguments in a hundred (where one of the two, most likely ours, is not correctly rounded).
template <typename Argument, typename Ours, typename Double>
void expectDoubleFunction(const char* name, const std::vector<Argument>& arguments, Ours ours, Double libmDouble) {
    const Comparison c = compare(name, arguments, ours, libmDouble, 1);
    // Integer division: 412028 arguments allow at most 16480 differing results. With fewer than 25
    // arguments the limit would be 0 and the check would fail even without a difference.
    EXPECT_LT(c.differing, arguments.size() / 25) << name;
}

TEST(PortableMaths, FloatTrigonometryCorrectlyRounded) {
    const std::vector<float> args = trigArguments<float>();
    auto* sin = libm<double(double)>("sin");
    auto* cos = libm<double(double)>("cos");
    auto* tan = libm<double(double)>("tan");
    auto* sinf = libm<float(float)>("sinf");
    auto* cosf = libm<float(float)>("cosf");
    auto* tanf = libm<float(float)>("tanf");
    // Ends the test if a lookup failed, before anything calls through a null pointer.
    ASSERT_TRUE(sin && cos && tan && sinf && cosf && tanf);
    // The last lambda takes a float but calls the double function, so the argument widens exactly
    // and the result stays a double until compare rounds it.
    expectFloatFunction("sinf", args, [](float x) { return maths::sin(x); }, sinf, [sin](float x) { return sin(x); });
    expectFloatFunction("cosf", args, [](float x) { return maths::cos(x); }, cosf, [cos](float x) { return cos(x); });
    expectFloatFunction("tanf", args, [](float x) { return maths::tan(x); }, tanf, [tan](float x) { return tan(x); });
    // sincos gives exactly what sin and cos give.
    for (const float x : args) {
        float s = 0, c = 0;
        maths::sincos(x, s, c);
        // Stops at the first mismatch. NaN results pass as equal, so the infinities and NaN among
        // the arguments need no special case.
        ASSERT_EQ(ulps(s, maths::sin(x)), 0) << x;
        ASSERT_EQ(ulps(c, maths::cos(x)), 0) << x;
    }
}

TEST(PortableMaths, DoubleTrigonometryWithinAnUlpOfTheCLibrary) {
    const std::vector<double> args = trigArguments<double>();
    auto* sin = libm<double(double)>("sin");
    auto* cos = libm<double(double)>("cos");
    ASSERT_TRUE(sin && cos);
    // There is no wider reference here, so the double functions are held to one ulp and a share of
    // differing results, not to correct rounding.
    expectDoubleFunction("sin", args, [](double x) { return maths::sin(x); }, sin);
    expectDoubleFunction("cos", args, [](double x) { return maths::cos(x); }, cos);
}

TEST(PortableMaths, InverseSineAndCosineCorrectlyRounded) {
    std::vector<float> args = edgeArguments<float>();
    Sequence s;
    for (int i = 0; i < 200000; ++i) {
        args.push_back(static_cast<float>(s.uniform(-1, 1)));
        // The top exponent is -1 because the factor reaches towards 2: the magnitudes then end at
        // 1, the edge of the domain.
        args.push_back(static_cast<float>(s.magnitude(-40, -1)));
        // Close to +-1, where 1 - x^2 cancels.
        const float near = std::nextafter(1.0f, 0.0f) - static_cast<float>(s.next() % 4096) * 0x1p-24f;
        args.push_back((i & 1) != 0 ? near : -near);
    }
    auto* asin = libm<double(double)>("asin");
    auto* acos = libm<double(double)>("acos");
    auto* asinf = libm<float(float)>("asinf");
    auto* acosf = libm<float(float)>("acosf");
    ASSERT_TRUE(asin && acos && asinf && acosf);
    expectFloatFunction("asinf", args, [](float x) { return maths::asin(x); }, asinf, [asin](float x) { return asin(x); });
    expectFloatFunction("acosf", args, [](float x) { return maths::acos(x); }, acosf, [acos](float x) { return acos(x); });
}

template <typename T>
std::vector<std::pair<T, T>> atan2Arguments() {
    std::vector<std::pair<T, T>> v;
    const std::vector<T> edges = edgeArguments<T>();
    // Pairing every edge with every other would give about 145 million pairs; the two strides keep
    // 124 by 136, or 16864. Of the fixed values only the first, zero, falls on a stride, so the
    // special ones are paired separately below.
    for (std::size_t i = 0; i < edges.size(); i += 97)
        for (std::size_t j = 0; j < edges.size(); j += 89) v.emplace_back(edges[i], edges[j]);
    for (const T a : {T(0), -T(0), T(1), T(-1), std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity(),
                      std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::max()})
        for (const T b : {T(0), -T(0), T(2), T(-2), std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity(),
                          std::numeric_limits<T>::quiet_NaN(), -std::numeric_limits<T>::denorm_min(), -std::numeric_limits<T>::max()}) {
            v.emplace_back(a, b);
            // Both orders, since the two lists differ and atan2 treats its arguments differently.
            v.emplace_back(b, a);
        }
    Sequence s;
    const int top = std::numeric_limits<T>::max_exponent - 1;
    for (int i = 0; i < 100000; ++i) {
        v.emplace_back(static_cast<T>(s.uniform(-10, 10)), static_cast<T>(s.uniform(-10, 10)));
        v.emplace_back(static_cast<T>(s.magnitude(-60, 60)), static_cast<T>(s.magnitude(-60, 60)));
        // The exponents are drawn independently over nearly the whole range, so y / x may itself
        // overflow or underflow T: 2^120 over 2^-120 is far beyond a float.
        v.emplace_back(static_cast<T>(s.magnitude(-top, top)), static_cast<T>(s.magnitude(-top, top)));
        // Nearly equal sides, at each of the breakpoints k/8 of the reduction.
        const T x = static_cast<T>(s.magnitude(-10, 10));
        // The ratio y / x is k/8 for k from 0 to 8, moved by up to 0.001 to fall on either side: k
        // = 4 gives 0.499 to 0.501. It is worked out in double and rounded to T once, at the end.
        v.emplace_back(static_cast<T>(x * (static_cast<double>(s.next() % 9) / 8 + s.uniform(-1e-3, 1e-3))), x);
    }
    return v;
}

TEST(PortableMaths, ArcTangentOfTwoWithinAnUlpOfTheCLibrary) {
    auto* atan2f = libm<float(float, float)>("atan2f");
    auto* atan2 = libm<double(double, double)>("atan2");
    ASSERT_TRUE(atan2f && atan2);
    expectFloatFunction("atan2f", atan2Arguments<float>(), [](float y, float x) { return maths::atan2(y, x); }, atan2f,
                        [atan2](float y, float x) { return atan2(y, x); });
    expectDoubleFunction("atan2", atan2Arguments<double>(), [](double y, double x) { return maths::atan2(y, x); }, atan2);
}

// The values C specifies exactly, bit for bit (a zero's sign included).
TEST(PortableMaths, SpecialValuesAsCSpecifies) {
    constexpr double inf = std::numeric_limits<double>::infinity(), pi = 3.141592653589793;
    struct Atan2Case {
        double y, x, want;
    };
    const Atan2Case atan2Cases[] = {
        {0.0, 0.0, 0.0},       {-0.0, 0.0, -0.0},     {0.0, -0.0, pi},        {-0.0, -0.0, -pi},
        {0.0, -3.0, pi},       {-0.0, -3.0, -pi},     {0.0, 3.0, 0.0},        {-0.0, 3.0, -0.0},
        {2.0, 0.0, pi / 2},    {2.0, -0.0, pi / 2},   {-2.0, 0.0, -pi / 2},   {-2.0, -0.0, -pi / 2},
        {2.0, inf, 0.0},       {-2.0, inf, -0.0},     {2.0, -inf, pi},        {-2.0, -inf, -pi},
        {inf, 5.0, pi / 2},    {-inf, -5.0, -pi / 2}, {inf, inf, pi / 4},     {-inf, inf, -pi / 4},
        {inf, -inf, 3 * pi / 4}, {-inf, -inf, -3 * pi / 4}, {1.0, 1.0, pi / 4}, {1.0, -1.0, 3 * pi / 4},
        {-1.0, -1.0, -3 * pi / 4}, {-1.0, 1.0, -pi / 4},
    };
    for (const auto& c : atan2Cases) {
        // Compared as bits because 0.0 == -0.0 would let a wrong sign through.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(maths::atan2(c.y, c.x)), std::bit_cast<std::uint64_t>(c.want))
            << "atan2(" << c.y << ", " << c.x << ") = " << maths::atan2(c.y, c.x);
        const float wantF = static_cast<float>(c.want);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(maths::atan2(static_cast<float>(c.y), static_cast<float>(c.x))),
                  std::bit_cast<std::uint32_t>(wantF))
            << "atan2f(" << c.y << ", " << c.x << ")";
    }
    // Arguments so small that the sine rounds to the argument itself and the cosine to 1. As
    // floats the last two become 0 and -0, so the float checks below are about keeping a zero's
    // sign.
    for (const double x : {0.0, -0.0, 0x1p-1074, -0x1p-600}) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(maths::sin(x)), std::bit_cast<std::uint64_t>(x)) << x;
        EXPECT_EQ(maths::cos(x), 1.0) << x;
        const float f = static_cast<float>(x);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(maths::sin(f)), std::bit_cast<std::uint32_t>(f)) << x;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(maths::tan(f)), std::bit_cast<std::uint32_t>(f)) << x;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(maths::asin(f)), std::bit_cast<std::uint32_t>(f)) << x;
    }
    // All bits clear, so the result must be +0 and not -0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(maths::acos(1.0f)), 0u);
    EXPECT_EQ(maths::acos(-1.0f), static_cast<float>(pi));
    EXPECT_EQ(maths::asin(1.0f), static_cast<float>(pi / 2));
    EXPECT_EQ(maths::asin(-1.0f), static_cast<float>(-pi / 2));
    // -1.0000001f is the first float beyond -1, so the domain has to end exactly there.
    for (const float x : {2.0f, -1.0000001f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(maths::asin(x))) << x;
        EXPECT_TRUE(std::isnan(maths::acos(x))) << x;
    }
    for (const double x : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(maths::sin(x))) << x;
        EXPECT_TRUE(std::isnan(maths::cos(x))) << x;
        EXPECT_TRUE(std::isnan(maths::tan(static_cast<float>(x)))) << x;
    }
    EXPECT_TRUE(std::isnan(maths::atan2(std::numeric_limits<double>::quiet_NaN(), 1.0)));
    EXPECT_TRUE(std::isnan(maths::atan2(1.0, std::numeric_limits<double>::quiet_NaN())));
}

} // namespace
} // namespace sw::test
