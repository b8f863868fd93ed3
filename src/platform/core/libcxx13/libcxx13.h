#pragma once
// Debian's emscripten ships libc++ 13, which lacks a few C++20 pieces the game uses; the browser
// build includes this header in every file. <charconv> has no floating-point conversions: here
// they are (charconv_floats.h), so that numbers are written and read as on the desktop. Also std::bit_cast, and three-way comparison of strings (for defaulted <=>).
#include <bit>
#include <charconv>
#include <compare>
#include <string>

#include "charconv_floats.h"

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

template <class C, class T, class A>
strong_ordering operator<=>(const basic_string<C, T, A>& a, const basic_string<C, T, A>& b) noexcept {
    const int c = a.compare(b);
    return c < 0 ? strong_ordering::less : c > 0 ? strong_ordering::greater : strong_ordering::equal;
}

inline to_chars_result to_chars(char* first, char* last, double value) { return sw::charconv_floats::write(first, last, value, false); }
inline to_chars_result to_chars(char* first, char* last, float value) { return sw::charconv_floats::write(first, last, value, false); }
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return sw::charconv_floats::write(first, last, value, format == chars_format::fixed);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return sw::charconv_floats::write(first, last, value, format == chars_format::fixed);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return sw::charconv_floats::read(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return sw::charconv_floats::read(first, last, value);
}

} // namespace std
