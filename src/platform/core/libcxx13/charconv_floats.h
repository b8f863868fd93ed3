#pragma once
// Floating-point to_chars and from_chars on the C library's correctly rounded printf and strtod:
// the shortest form that reads back as the same value (general, or fixed), and reading as
// from_chars does (no leading space or '+', no hexadecimal). For a standard library that lacks
// them (libcxx13.h); the desktop's tests hold them to its own library's results.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace sw::charconv_floats {

// The shortest decimal digits that read back as the value (positive, finite, not zero), and the
// exponent of the first digit: 0.25 -> "25", -1.
template <class F>
void shortestDigits(F value, std::string& digits, int& exponent) {
    constexpr int kMostDigits = sizeof(F) == 4 ? 9 : 17;
    char text[64];
    for (int precision = 0; precision < kMostDigits; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
        const bool same = sizeof(F) == 4 ? std::strtof(text, nullptr) == static_cast<float>(value)
                                         : std::strtod(text, nullptr) == static_cast<double>(value);
        if (same || precision == kMostDigits - 1) break;
    }
    const char* e = std::strchr(text, 'e');
    digits.clear();
    for (const char* p = text; p < e; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    exponent = std::atoi(e + 1);
}

inline std::string fixedForm(const std::string& digits, int exponent) {
    const int n = static_cast<int>(digits.size());
    if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (exponent >= n - 1) return digits + std::string(static_cast<std::size_t>(exponent - n + 1), '0');
    return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." + digits.substr(static_cast<std::size_t>(exponent + 1));
}

inline std::string scientificForm(const std::string& digits, int exponent) {
    std::string out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return out + e;
}

template <class F>
std::to_chars_result write(char* first, char* last, F value, bool fixedOnly) {
    std::string out;
    if (value != value) out = "nan";
    else if (value == static_cast<F>(1.0 / 0.0)) out = "inf";
    else if (value == -static_cast<F>(1.0 / 0.0)) out = "-inf";
    else if (value == 0) out = std::signbit(value) ? "-0" : "0";
    else {
        std::string digits;
        int exponent = 0;
        shortestDigits(value < 0 ? -value : value, digits, exponent);
        // A whole number is written out in full in fixed form, every digit exact, as the desktop's
        // library does (1e20f is 100000002004087734272).
        std::string fixed = fixedForm(digits, exponent);
        if (exponent >= static_cast<int>(digits.size()) - 1) {
            char whole[400];
            std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value < 0 ? -value : value));
            fixed = whole;
        }
        const std::string scientific = scientificForm(digits, exponent);
        // Fixed wins ties, as the standard says.
        out = (fixedOnly || fixed.size() <= scientific.size()) ? fixed : scientific;
        if (value < 0) out.insert(out.begin(), '-');
    }
    if (static_cast<std::size_t>(last - first) < out.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, out.data(), out.size());
    return {first + out.size(), std::errc()};
}

template <class F>
std::from_chars_result read(const char* first, const char* last, F& value) {
    // from_chars takes no leading space or '+', and no hexadecimal without chars_format::hex.
    if (first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+') return {first, std::errc::invalid_argument};
    std::string text(first, last);
    const char* start = text.c_str();
    const char* digits = start + (text[0] == '-' ? 1 : 0);
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) text.resize(static_cast<std::size_t>(digits - start) + 1);
    start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const F parsed = sizeof(F) == 4 ? static_cast<F>(std::strtof(start, &end)) : static_cast<F>(std::strtod(start, &end));
    if (end == start) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - start);
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

} // namespace sw::charconv_floats
