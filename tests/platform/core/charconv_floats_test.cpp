// The browser build's floating-point to_chars and from_chars must give what the desktop's
// standard library gives, or the two builds would write and read numbers differently.
#include "platform/core/libcxx13/charconv_floats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Puts the same values and texts through the project's own write and read and through the standard
// library's, and requires the same results. Writing is compared as whole strings, in shortest and
// in fixed form; reading is compared by error code and value, and for double also by where parsing
// stopped. The expected results come from the standard library at run time, so the tables hold
// only inputs.
template <class F>
std::string written(F value, bool fixed) {
    char buffer[512];
    const auto [end, error] = sw::charconv_floats::write(buffer, buffer + sizeof buffer, value, fixed);
    EXPECT_EQ(error, std::errc());
    return std::string(buffer, end);
}

template <class F>
std::string standard(F value, bool fixed) {
    // Fixed form is the long one: the smallest double, 5e-324, takes 326 characters, a zero, the
    // point and 324 decimals.
    char buffer[512];
    const auto [end, error] = fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                                    : std::to_chars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(error, std::errc());
    return std::string(buffer, end);
}

const double kDoubles[] = {0.1, 0.2, 1.0 / 3.0, 2.5, -7.125, 1e-7, 123456789.0, 1e21, 1e22, 5e-324, 1.7976931348623157e308,
                           0.016666666666666666, 4.0687976, 100.0, 10000.0, 1e15, 1.5e16, -0.0, 0.0,
                           std::numeric_limits<double>::infinity()};
// 16777217 is 2^24 + 1, which a float cannot hold; it is stored as 16777216, and that is what both
// sides write.
const float kFloats[] = {0.1f, 4.068798f, 4.0687976f, 1e20f, 123.5f, 1e-7f, 3.4028235e38f, 1e-45f, 0.3f, -2.75f,
                         16777217.0f, 0.02f, 10000.0f, 120000.0f};

TEST(CharconvFloats, WritesTheShortestFormAsTheStandardLibraryDoes) {
    for (bool fixed : {false, true}) {
        for (double d : kDoubles) EXPECT_EQ(written(d, fixed), standard(d, fixed)) << d << (fixed ? " fixed" : "");
        for (float f : kFloats) EXPECT_EQ(written(f, fixed), standard(f, fixed)) << f << (fixed ? " fixed" : "");
    }
}

TEST(CharconvFloats, ATooSmallBufferIsRefused) {
    char buffer[3];
    // 0.125 needs five characters and the buffer has three.
    const auto result = sw::charconv_floats::write(buffer, buffer + sizeof buffer, 0.125, false);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
}

TEST(CharconvFloats, ReadsAsFromCharsDoes) {
    const char* const texts[] = {"0.1", "-2.5", "1e3", "1.5e", "3.25abc", "inf", "-nan", "1e999", "1e-999", "+1", " 1",
                                 "0x10", "-0x1p3", "", "-", ".5", "5.", "abc", "00012"};
    for (const std::string text : texts) {
        // Both start from 42, a value none of the texts spells, so that a failed read which
        // touched its output would show.
        double mine = 42, theirs = 42;
        const auto a = sw::charconv_floats::read(text.data(), text.data() + text.size(), mine);
        const auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
        EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
        // Offsets show how much was taken as a number: "1.5e" stops after 3 characters, since an
        // exponent without digits is not part of it, and "0x10" stops after the 0.
        EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
        // NaN is not equal even to itself, so for "-nan" only the error and the offset are
        // compared.
        if (b.ec == std::errc() && !std::isnan(theirs)) {
            EXPECT_EQ(mine, theirs) << '"' << text << '"';
        }
        // Covers both texts that are no number and those out of range, such as "1e999": the output
        // must keep its 42.
        if (b.ec != std::errc()) {
            EXPECT_EQ(mine, 42) << '"' << text << '"';
        }
        float mineF = 42, theirsF = 42;
        const auto c = sw::charconv_floats::read(text.data(), text.data() + text.size(), mineF);
        const auto d = std::from_chars(text.data(), text.data() + text.size(), theirsF);
        EXPECT_EQ(c.ec, d.ec) << '"' << text << "\" as float";
        if (d.ec == std::errc() && !std::isnan(theirsF)) {
            EXPECT_EQ(mineF, theirsF) << '"' << text << "\" as float";
        }
    }
}

} // namespace
