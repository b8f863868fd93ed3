// Made by tools/portable-maths/derive_constants.py from the maths alone; don't edit by hand.
#pragma once

#include <cstdint>

namespace sw::maths::constants {

// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3 to about 2^-137: n * kHalfPi1 and n * kHalfPi2 are exact
// for |n| < 2^10.
constexpr double kHalfPi1 = 0x1.921fb54442800p+0;
constexpr double kHalfPi2 = 0x1.4611a62633000p-42;
constexpr double kHalfPi3 = 0x1.45c06e0e68948p-86;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr double kHalfPiTail = 0x1.1a62633145c07p-54;
constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kPiTail = 0x1.1a62633145c07p-53;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// 2/pi in binary: bit i after the point (i = 1, 2, ...) is bit 63 - (i - 1) % 64 of word (i - 1) / 64.
constexpr std::uint64_t kTwoOverPiBits[22] = {
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561,
    0xb7246e3a424dd2e0, 0x06492eea09d1921c, 0xfe1deb1cb129a73e, 0xe88235f52ebb4484,
    0xe99c7026b45f7e41, 0x3991d639835339f4, 0x9c845f8bbdf9283b, 0x1ff897ffde05980f,
    0xef2f118b5a0a6d1f, 0x6d367ecf27cb09b7, 0x4f463f669e5fea2d, 0x7527bac7ebe5f17b,
    0x3d0739f78a5292ea, 0x6bfb5fb11f8d5d08, 0x56033046fc7b6bab, 0xf0cfbc209af4361d,
    0xa9e391615ee61b08, 0x6599855f14a06cb2,
};

// sin x = x + x^3 (kSin[0] + x^2 (kSin[1] + ...))
constexpr double kSin[8] = {
    -0x1.5555555555555p-3, // -1/6
    0x1.1111111111111p-7, // 1/120
    -0x1.a01a01a01a01ap-13, // -1/5040
    0x1.71de3a556c734p-19, // 1/362880
    -0x1.ae64567f544e4p-26, // -1/39916800
    0x1.6124613a86d09p-33, // 1/6227020800
    -0x1.ae7f3e733b81fp-41, // -1/1307674368000
    0x1.952c77030ad4ap-49, // 1/355687428096000
};
// Truncation error on |x| <= 0.7854: below 1.1e-19 relative

// cos x = 1 - x^2/2 + x^4 (kCos[0] + x^2 (kCos[1] + ...))
constexpr double kCos[7] = {
    0x1.5555555555555p-5, // 1/24
    -0x1.6c16c16c16c17p-10, // -1/720
    0x1.a01a01a01a01ap-16, // 1/40320
    -0x1.27e4fb7789f5cp-22, // -1/3628800
    0x1.1eed8eff8d898p-29, // 1/479001600
    -0x1.93974a8c07c9dp-37, // -1/87178291200
    0x1.ae7f3e733b81fp-45, // 1/20922789888000
};
// Truncation error on |x| <= 0.7854: below 2.9e-18 relative

// atan x = x + x^3 (kAtan[0] + x^2 (kAtan[1] + ...))
constexpr double kAtan[6] = {
    -0x1.5555555555555p-2, // -1/3
    0x1.999999999999ap-3, // 1/5
    -0x1.2492492492492p-3, // -1/7
    0x1.c71c71c71c71cp-4, // 1/9
    -0x1.745d1745d1746p-4, // -1/11
    0x1.3b13b13b13b14p-4, // 1/13
};
// Truncation error on |x| <= 1/16: below 9.3e-19 relative

// atan(k/8) for k = 0..8, each as a double and its remainder.
constexpr double kAtanEighths[9] = {0x0.0p+0, 0x1.fd5ba9aac2f6ep-4, 0x1.f5b75f92c80ddp-3, 0x1.6f61941e4def1p-2, 0x1.dac670561bb4fp-2, 0x1.1e00babdefeb4p-1, 0x1.4978fa3269ee1p-1, 0x1.700a7c5784634p-1, 0x1.921fb54442d18p-1};
constexpr double kAtanEighthsTail[9] = {0x0.0p+0, -0x1.cd37686760c17p-59, 0x1.8ab6e3cf7afbdp-57, -0x1.c63aae6f6e918p-56, 0x1.a2b7f222f65e2p-56, -0x1.928df287a668fp-58, 0x1.2419a87f2a458p-56, -0x1.8c34d25aadef6p-56, 0x1.1a62633145c07p-55};

} // namespace sw::maths::constants
