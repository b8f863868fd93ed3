#include "platform/core/portable_maths.h"

#include "platform/core/portable_maths_constants.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// Every operation below is one IEEE makes exact or correctly rounded everywhere (+ - * /, sqrt,
// conversions, sign and bit manipulation): no fused multiply-add (the build turns contraction
// off), and nothing asked of the C library. The polynomials' coefficients and the bits of pi come
// from tools/portable-maths/derive_constants.py.
namespace sw::maths {

namespace {
using namespace constants;

// An argument reduced by multiples of pi/2: x = (4k + quadrant) pi/2 + hi + lo, |hi + lo| <= pi/4.
struct Reduced {
    double hi;
    double lo;
    int quadrant;
};

// s + e = a + b exactly (Knuth's two-sum).
void twoSum(double a, double b, double& s, double& e) {
    s = a + b;
    const double bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

// p + e = a * b exactly, each factor split into two halves of 26 bits (Veltkamp, Dekker), so that
// no fused multiply is needed.
void twoProduct(double a, double b, double& p, double& e) {
    constexpr double kSplitter = 134217729.0; // 2^27 + 1
    const double ca = kSplitter * a, cb = kSplitter * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    p = a * b;
    e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

double powerOfTwo(int exponent) { // 2^exponent, for exponent in [-1022, 1023]
    return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

// Up to here the multiple n = round(x 2/pi) stays below 2^10, where n times each 42-bit part of
// pi/2 is exact.
constexpr double kShortReductionLimit = 804.0;

// Cody and Waite's reduction: x - n pi/2 with pi/2 in three parts; the first two products are
// exact, x - n kHalfPi1 is exact (x is within a factor of two of n kHalfPi1), and the rest is
// carried as hi + lo.
Reduced reduceShort(double x) {
    constexpr double kRoundingShifter = 0x1.8p52; // adding and taking it away rounds to an integer
    const double n = (x * kTwoOverPi + kRoundingShifter) - kRoundingShifter;
    const double r1 = x - n * kHalfPi1;
    double r2, e2;
    twoSum(r1, -(n * kHalfPi2), r2, e2);
    Reduced r{};
    twoSum(r2, e2 - n * kHalfPi3, r.hi, r.lo);
    r.quadrant = static_cast<int>(n) & 3;
    return r;
}

// 64 bits of the 256-bit number p (p[0] lowest) from bit `from` up.
std::uint64_t bitsAt(const std::uint64_t (&p)[4], int from) {
    const int word = from / 64, offset = from % 64;
    std::uint64_t bits = p[word] >> offset;
    if (offset != 0 && word + 1 < 4) bits |= p[word + 1] << (64 - offset);
    return bits;
}

// 64 bits of 2/pi from bit `from` + 1 after the point on.
std::uint64_t twoOverPiBitsFrom(int from) {
    const int word = from / 64, offset = from % 64;
    std::uint64_t bits = kTwoOverPiBits[word] << offset;
    if (offset != 0) bits |= kTwoOverPiBits[word + 1] >> (64 - offset);
    return bits;
}

// Payne and Hanek's reduction for |x| beyond kShortReductionLimit, in integers: x = m 2^e with m
// an integer of 53 bits, and x 2/pi modulo 4 is m times a window of 192 bits of 2/pi, the bits
// before the window only adding multiples of 4. That leaves 128 bits of fraction, enough for the
// closest any double comes to a multiple of pi/2.
Reduced reduceLong(double x) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1075;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int skipped = exponent > 2 ? exponent - 2 : 0;
    const std::uint64_t w0 = twoOverPiBitsFrom(skipped), w1 = twoOverPiBitsFrom(skipped + 64),
                        w2 = twoOverPiBitsFrom(skipped + 128);
    using U128 = unsigned __int128;
    std::uint64_t p[4];
    U128 t = static_cast<U128>(m) * w2;
    p[0] = static_cast<std::uint64_t>(t);
    t = (t >> 64) + static_cast<U128>(m) * w1;
    p[1] = static_cast<std::uint64_t>(t);
    t = (t >> 64) + static_cast<U128>(m) * w0;
    p[2] = static_cast<std::uint64_t>(t);
    p[3] = static_cast<std::uint64_t>(t >> 64);

    // |x| 2/pi = p 2^-point (mod 4): the two bits above the point are the quadrant.
    const int point = skipped + 192 - exponent;
    int quadrant = static_cast<int>(bitsAt(p, point) & 3);
    U128 fraction = (static_cast<U128>(bitsAt(p, point - 64)) << 64) | bitsAt(p, point - 128);
    // A fraction of a half or more belongs to the next quadrant, as fraction - 1.
    const bool negative = (fraction >> 127) != 0;
    if (negative) {
        ++quadrant;
        fraction = ~fraction + 1;
    }
    Reduced r{0.0, 0.0, quadrant & 3};
    if (fraction != 0) {
        const auto high = static_cast<std::uint64_t>(fraction >> 64);
        const int zeros = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(fraction));
        fraction <<= zeros;
        // fraction 2^-(128 + zeros) as hi + lo, then times pi/2 as a double and its remainder.
        const double hi = static_cast<double>(static_cast<std::uint64_t>(fraction >> 75)) * powerOfTwo(-53 - zeros);
        const double lo = static_cast<double>(static_cast<std::uint64_t>(fraction >> 22) & ((std::uint64_t{1} << 53) - 1)) *
                          powerOfTwo(-106 - zeros);
        double product, error;
        twoProduct(hi, kHalfPi, product, error);
        error += hi * kHalfPiTail + lo * kHalfPi;
        r.hi = product + error;
        r.lo = error - (r.hi - product);
        if (negative) {
            r.hi = -r.hi;
            r.lo = -r.lo;
        }
    }
    if (x < 0) {
        r.hi = -r.hi;
        r.lo = -r.lo;
        r.quadrant = (4 - r.quadrant) & 3;
    }
    return r;
}

// x, finite, with |x| > pi/4.
Reduced reduce(double x) { return std::abs(x) <= kShortReductionLimit ? reduceShort(x) : reduceLong(x); }

// sin(hi + lo) for |hi + lo| <= pi/4, lo a remainder far below hi: sin hi + lo cos hi.
double sinKernel(double hi, double lo) {
    const double z = hi * hi;
    const double p =
        kSin[0] + z * (kSin[1] + z * (kSin[2] + z * (kSin[3] + z * (kSin[4] + z * (kSin[5] + z * (kSin[6] + z * kSin[7]))))));
    return hi + (hi * z * p + lo * (1 - 0.5 * z));
}

// cos(hi + lo) for |hi + lo| <= pi/4: cos hi - lo sin hi. 1 - z/2 is rounded once and its
// rounding error, exact here, added back with the small terms.
double cosKernel(double hi, double lo) {
    const double z = hi * hi;
    const double halfZ = 0.5 * z;
    const double w = 1 - halfZ;
    const double q = kCos[0] + z * (kCos[1] + z * (kCos[2] + z * (kCos[3] + z * (kCos[4] + z * (kCos[5] + z * kCos[6])))));
    return w + (((1 - w) - halfZ) + (z * z * q - hi * lo));
}

Reduced reduced(double x) { return std::abs(x) <= kQuarterPi ? Reduced{x, 0.0, 0} : reduce(x); }

// sin of a reduced argument turned on by `quarters` quarter turns: sin, cos, -sin, -cos of the
// remainder in quadrants 0 to 3; cos x is the sine a quarter turn on.
double sineFrom(const Reduced& r, int quarters) {
    const int q = (r.quadrant + quarters) & 3;
    const double v = (q & 1) != 0 ? cosKernel(r.hi, r.lo) : sinKernel(r.hi, r.lo);
    return (q & 2) != 0 ? -v : v;
}

// An angle as a rounded sum and a remainder far below it.
struct Angle {
    double hi;
    double lo;
};

// c - a for a constant c given as a double and its remainder.
Angle minus(double c, double cTail, Angle a) {
    double s, e;
    twoSum(c, -a.hi, s, e);
    return {s, e + (cTail - a.lo)};
}

// atan v - v for |v| <= 1/16.
double atanSmallRest(double v) {
    const double z = v * v;
    return v * z * (kAtan[0] + z * (kAtan[1] + z * (kAtan[2] + z * (kAtan[3] + z * (kAtan[4] + z * kAtan[5])))));
}

// atan(n / d) for 0 < n <= d, both finite. The ratio t is carried with its remainder, and from the
// nearest k/8, atan t = atan(k/8) + atan v with v = (t - k/8) / (1 + t k/8), also carried with its
// remainder: each rounded division would otherwise cost up to an ulp of the result.
Angle atanRatio(double n, double d) {
    const double t0 = n / d;
    if (t0 < 0x1p-500) return {t0, 0.0}; // atan t rounds to t, and scaling below could lose n's bits
    // Scaled (exactly) to about 1 <= d < 2, keeping the products below far from overflow; the
    // largest doubles' scale, 2^-1023, is not a normal double, so they stop at 2 <= d < 4.
    const int exponent = static_cast<int>((std::bit_cast<std::uint64_t>(d) >> 52) & 0x7ff) - 1023;
    const double scale = powerOfTwo(exponent < 1023 ? -exponent : -1022);
    n *= scale;
    d *= scale;
    const double t = n / d;
    double p, e;
    twoProduct(t, d, p, e);
    const double tLo = ((n - p) - e) / d;
    const int k = static_cast<int>(t * 8 + 0.5);
    if (k == 0) return {t, tLo + atanSmallRest(t)};
    const double c = k * 0.125;
    const double num = t - c; // exact: t is within 1/16 of c
    twoProduct(t, c, p, e);
    double dh, dl;
    twoSum(1.0, p, dh, dl);
    dl += e + tLo * c;
    const double v = num / dh;
    twoProduct(v, dh, p, e);
    const double vLo = (((num - p) - e) + tLo - v * dl) / dh;
    double s, err;
    twoSum(kAtanEighths[k], v, s, err);
    return {s, err + (kAtanEighthsTail[k] + vLo + atanSmallRest(v))};
}

bool finite(double x) { return std::abs(x) <= std::numeric_limits<double>::max(); }

} // namespace

double sin(double x) {
    if (!finite(x)) return x - x; // NaN for infinities and NaN
    if (std::abs(x) < 0x1p-26) return x;
    return sineFrom(reduced(x), 0);
}

double cos(double x) {
    if (!finite(x)) return x - x;
    if (std::abs(x) < 0x1p-27) return 1.0;
    return sineFrom(reduced(x), 1);
}

double atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double ax = std::abs(x), ay = std::abs(y);
    const bool left = std::signbit(x);
    double angle; // of (|y|, x), in [0, pi]
    if (ay == 0) {
        angle = left ? kPi : 0.0;
    } else if (ax == 0) {
        angle = kHalfPi;
    } else if (!finite(ax)) {
        angle = !finite(ay) ? (left ? kThreeQuarterPi : kQuarterPi) : (left ? kPi : 0.0);
    } else if (!finite(ay)) {
        angle = kHalfPi;
    } else {
        // The ratio of the smaller side to the larger: atanRatio's argument at most 1.
        Angle a = ay > ax ? minus(kHalfPi, kHalfPiTail, atanRatio(ax, ay)) : atanRatio(ay, ax);
        if (left) a = minus(kPi, kPiTail, a);
        angle = a.hi + a.lo;
    }
    return std::copysign(angle, y);
}

float sin(float x) { return static_cast<float>(sin(static_cast<double>(x))); }

float cos(float x) { return static_cast<float>(cos(static_cast<double>(x))); }

void sincos(float x, float& sine, float& cosine) {
    const double d = x;
    if (!finite(d)) {
        sine = cosine = x - x;
        return;
    }
    if (std::abs(d) < 0x1p-27) {
        sine = x;
        cosine = 1.0f;
        return;
    }
    const Reduced r = reduced(d);
    sine = static_cast<float>(sineFrom(r, 0));
    cosine = static_cast<float>(sineFrom(r, 1));
}

float tan(float x) {
    const double d = x;
    if (!finite(d)) return x - x;
    if (std::abs(d) < 0x1p-26) return x;
    const Reduced r = reduced(d);
    const double s = sinKernel(r.hi, r.lo), c = cosKernel(r.hi, r.lo);
    // In the odd quadrants tan is -cos/sin of the reduced argument: near a pole, the small sine
    // keeps its precision where cos x itself would not.
    return static_cast<float>((r.quadrant & 1) != 0 ? -c / s : s / c);
}

float asin(float x) {
    const double d = x;
    if (!(std::abs(d) <= 1)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(atan2(d, std::sqrt((1 - d) * (1 + d))));
}

float acos(float x) {
    const double d = x;
    if (!(std::abs(d) <= 1)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(atan2(std::sqrt((1 - d) * (1 + d)), d));
}

float atan2(float y, float x) { return static_cast<float>(atan2(static_cast<double>(y), static_cast<double>(x))); }

} // namespace sw::maths

// The C library's float functions of the same names, defined once in the program, because the
// physics engine (Bullet) calls them itself: on the desktop it is Debian's shared library, whose
// calls the dynamic linker binds to the executable's definitions ahead of libm's (an executable's
// symbols come first in the lookup), and in the browser it is compiled from the same source and
// linked statically, where these definitions are taken and musl's never pulled in. GLM's
// templates and any std::sin(float) reach them too. glibc declares them noexcept in C++, musl
// doesn't, and a definition must match its declaration.
#if defined(__GLIBC__)
#define SW_LIBM_NOEXCEPT noexcept
#else
#define SW_LIBM_NOEXCEPT
#endif
extern "C" {
float sinf(float x) SW_LIBM_NOEXCEPT { return sw::maths::sin(x); }
float cosf(float x) SW_LIBM_NOEXCEPT { return sw::maths::cos(x); }
void sincosf(float x, float* sine, float* cosine) SW_LIBM_NOEXCEPT { sw::maths::sincos(x, *sine, *cosine); }
float tanf(float x) SW_LIBM_NOEXCEPT { return sw::maths::tan(x); }
float asinf(float x) SW_LIBM_NOEXCEPT { return sw::maths::asin(x); }
float acosf(float x) SW_LIBM_NOEXCEPT { return sw::maths::acos(x); }
float atan2f(float y, float x) SW_LIBM_NOEXCEPT { return sw::maths::atan2(y, x); }
}
