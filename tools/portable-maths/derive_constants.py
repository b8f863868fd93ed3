#!/usr/bin/env python3
"""Derives the constants of src/platform/core/portable_maths_constants.h from the maths alone,
in exact integer and rational arithmetic (no floating-point library is asked for a value):

  - pi to 1400 bits by Machin's formula, pi/4 = 4 atan(1/5) - atan(1/239);
  - pi/2 split into two 42-bit parts and a 53-bit third (n times a 42-bit part is exact for
    n < 2^10), pi and pi/2 as a double and its remainder, and the bits of 2/pi in 64-bit words
    for reducing huge arguments;
  - the Taylor coefficients of sin, cos and atan, with the truncation error of each polynomial
    on its interval, and atan(k/8) for k = 1..8 as a double and its remainder.

    tools/portable-maths/derive_constants.py > src/platform/core/portable_maths_constants.h
"""
from fractions import Fraction
import math
import sys

BITS = 1400
ONE = 1 << BITS


def atan_inverse(n):
    """atan(1/n) * 2^BITS by its series (n > 1)."""
    total, term, k, n2 = 0, ONE // n, 1, n * n
    while term:
        total += term // k if (k // 2) % 2 == 0 else -(term // k)
        term //= n2
        k += 2
    return total


PI = Fraction(4 * (4 * atan_inverse(5) - atan_inverse(239)), ONE)  # to about 2^-1390


def atan_rational(x):
    """atan(x) for rational 0 < x <= 1 by Euler's series:
    atan x = sum 2^2n (n!)^2 / (2n+1)! * x^(2n+1) / (1+x^2)^(n+1); each term at most half the last."""
    y = x * x / (1 + x * x)
    term = x / (1 + x * x)
    total = Fraction(0)
    n = 0
    while term > Fraction(1, 1 << 400):
        total += term
        n += 1
        term = term * y * Fraction(2 * n, 2 * n + 1)
        term = Fraction(term.numerator * (1 << 420) // term.denominator, 1 << 420)  # keep it small
    return total


def double(v):
    """The double nearest to v (Python's int / int division rounds correctly)."""
    return v.numerator / v.denominator


def split(v):
    hi = double(v)
    return hi, double(v - Fraction(hi))


def truncated(v, bits):
    """v cut to its leading `bits` significant bits."""
    e = math.floor(math.log2(v))
    scale = Fraction(2) ** (bits - 1 - e)
    return Fraction(math.floor(v * scale)) / scale


def hexf(x):
    return float.hex(x)


out = []
emit = out.append
emit("// Made by tools/portable-maths/derive_constants.py from the maths alone; don't edit by hand.")
emit("#pragma once")
emit("")
emit("#include <cstdint>")
emit("")
emit("namespace sw::maths::constants {")
emit("")
half_pi = PI / 2
p1 = truncated(half_pi, 42)
p2 = truncated(half_pi - p1, 42)
p3 = Fraction(double(half_pi - p1 - p2))
emit("// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3 to about 2^-137: n * kHalfPi1 and n * kHalfPi2 are exact")
emit("// for |n| < 2^10.")
emit(f"constexpr double kHalfPi1 = {hexf(double(p1))};")
emit(f"constexpr double kHalfPi2 = {hexf(double(p2))};")
emit(f"constexpr double kHalfPi3 = {hexf(double(p3))};")
hi, lo = split(half_pi)
emit(f"constexpr double kHalfPi = {hexf(hi)};")
emit(f"constexpr double kHalfPiTail = {hexf(lo)};")
hi, lo = split(PI)
emit(f"constexpr double kPi = {hexf(hi)};")
emit(f"constexpr double kPiTail = {hexf(lo)};")
hi, lo = split(PI / 4)
emit(f"constexpr double kQuarterPi = {hexf(hi)};")
emit(f"constexpr double kThreeQuarterPi = {hexf(double(3 * PI / 4))};")
emit(f"constexpr double kTwoOverPi = {hexf(double(2 / PI))};")
emit("")

words = 22
bits = (Fraction(2) / PI) * (1 << (64 * words))
value = bits.numerator // bits.denominator
emit("// 2/pi in binary: bit i after the point (i = 1, 2, ...) is bit 63 - (i - 1) % 64 of word (i - 1) / 64.")
emit(f"constexpr std::uint64_t kTwoOverPiBits[{words}] = {{")
row = []
for i in range(words):
    word = (value >> (64 * (words - 1 - i))) & ((1 << 64) - 1)
    row.append(f"0x{word:016x}")
    if len(row) == 4:
        emit("    " + ", ".join(row) + ",")
        row = []
if row:
    emit("    " + ", ".join(row) + ",")
emit("};")
emit("")


def coefficients(name, terms, interval, comment):
    emit(f"// {comment}")
    emit(f"constexpr double {name}[{len(terms)}] = {{")
    for t in terms:
        emit(f"    {hexf(double(t))}, // {t}")
    emit("};")
    emit(f"// Truncation error on |x| <= {interval}: {truncation[name]}")
    emit("")


quarter_pi_bound = Fraction(7854, 10000)  # just above pi/4: reduced arguments are at most that
truncation = {}
# sin x = x + x^3 (S[0] + S[1] x^2 + ...): the terms x^3/3! .. x^17/17!.
sin_terms = [Fraction((-1) ** k, math.factorial(2 * k + 1)) for k in range(1, 9)]
first_left = quarter_pi_bound ** 18 / math.factorial(19)  # relative to sin x >= 0.9 x
truncation["kSin"] = f"below {float(first_left):.1e} relative"
coefficients("kSin", sin_terms, "0.7854", "sin x = x + x^3 (kSin[0] + x^2 (kSin[1] + ...))")
# cos x = 1 - x^2/2 + x^4 (C[0] + C[1] x^2 + ...): the terms x^4/4! .. x^16/16!.
cos_terms = [Fraction((-1) ** k, math.factorial(2 * k)) for k in range(2, 9)]
first_left = quarter_pi_bound ** 18 / math.factorial(18) / Fraction(707, 1000)
truncation["kCos"] = f"below {float(first_left):.1e} relative"
coefficients("kCos", cos_terms, "0.7854", "cos x = 1 - x^2/2 + x^4 (kCos[0] + x^2 (kCos[1] + ...))")
# atan x = x + x^3 (A[0] + A[1] x^2 + ...) on |x| <= 1/16: the terms up to x^13/13.
atan_terms = [Fraction((-1) ** k, 2 * k + 1) for k in range(1, 7)]
first_left = Fraction(1, 16) ** 14 / 15
truncation["kAtan"] = f"below {float(first_left):.1e} relative"
coefficients("kAtan", atan_terms, "1/16", "atan x = x + x^3 (kAtan[0] + x^2 (kAtan[1] + ...))")

emit("// atan(k/8) for k = 0..8, each as a double and its remainder.")
hi_row, lo_row = [], []
for k in range(9):
    v = Fraction(0) if k == 0 else (PI / 4 if k == 8 else atan_rational(Fraction(k, 8)))
    hi, lo = split(v)
    hi_row.append(hexf(hi))
    lo_row.append(hexf(lo))
emit("constexpr double kAtanEighths[9] = {" + ", ".join(hi_row) + "};")
emit("constexpr double kAtanEighthsTail[9] = {" + ", ".join(lo_row) + "};")
emit("")
emit("} // namespace sw::maths::constants")
sys.stdout.write("\n".join(out) + "\n")
