// Bullet, a shared library here, calls the C library's sinf, cosf, sincosf, asinf, acosf and
// atan2f itself. Those calls must reach the game's own functions (portable_maths.h), as they do in
// the browser's static link, or the two builds' physics drift apart: the name, looked up as the
// dynamic linker binds Bullet's calls (the program's global scope), is the program's, not libm's.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <bit>
#include <cstdint>

#include "platform/core/portable_maths.h"

namespace sw::test {
namespace {

void* libmSymbol(const char* name) {
    static void* const library = dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
    return library ? dlsym(library, name) : nullptr;
}

template <typename F>
F* bound(const char* name) {
    void* symbol = dlsym(RTLD_DEFAULT, name);
    EXPECT_NE(symbol, nullptr) << name;
    EXPECT_NE(symbol, libmSymbol(name)) << name << " reaches libm's, not the program's";
    return reinterpret_cast<F*>(symbol);
}

const float kArguments[] = {0.3f, -1.1f, 2.5f, 0.999f, -0.25f, 7.0f, 1000.5f, 1e20f};

TEST(LibmStandIns, TheLibrariesCallsReachTheGamesOwnTrigonometry) {
    ASSERT_NE(libmSymbol("sinf"), nullptr);
    auto* sinf = bound<float(float)>("sinf");
    auto* cosf = bound<float(float)>("cosf");
    auto* sincosf = bound<void(float, float*, float*)>("sincosf");
    auto* asinf = bound<float(float)>("asinf");
    auto* acosf = bound<float(float)>("acosf");
    auto* atan2f = bound<float(float, float)>("atan2f");
    ASSERT_TRUE(sinf && cosf && sincosf && asinf && acosf && atan2f);
    const auto same = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
    for (const float x : kArguments) {
        EXPECT_TRUE(same(sinf(x), maths::sin(x))) << x;
        EXPECT_TRUE(same(cosf(x), maths::cos(x))) << x;
        float s = 0, c = 0;
        sincosf(x, &s, &c);
        EXPECT_TRUE(same(s, maths::sin(x)) && same(c, maths::cos(x))) << x;
        const float unit = x - 2 * static_cast<float>(static_cast<int>(x / 2)); // within (-2, 2)
        EXPECT_TRUE(same(asinf(unit / 2), maths::asin(unit / 2))) << x;
        EXPECT_TRUE(same(acosf(unit / 2), maths::acos(unit / 2))) << x;
        EXPECT_TRUE(same(atan2f(x, 1.5f - x), maths::atan2(x, 1.5f - x))) << x;
    }
}

} // namespace
} // namespace sw::test
