// The game's own trigonometry gives these exact bits in every build: the desktop's test suite runs
// this program, and tools/web-test.sh compiles it for WebAssembly and runs it in Node. Arguments
// cover each path: tiny, unreduced, reduced by Cody and Waite's method and by Payne and Hanek's,
// the largest, nearly multiples of pi/2, each of atan2's quadrants and atan's breakpoints.
//
//   portable_maths_bits      prints one line per mismatch and exits 1 if there is any
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "platform/core/portable_maths.h"

namespace {

// Holds tables of arguments and results as raw bit patterns, runs each row through the game's
// trigonometry and compares the bits exactly. main hands the float and the double table to one
// template, which turns the patterns into numbers, lets evaluate pick the function by its name and
// prints each row that differs. The counts of the two tables are added up, and the exit status
// tells the calling script whether all rows matched.
struct FloatCase {
    const char* function;
    std::uint32_t x, y, want; // y: atan2's second argument
};

// The 64-bit counterpart of FloatCase, with the same field names so that mismatches can read
// either type. Its rows may name only sin, cos and atan2, the functions the double evaluate knows.
struct DoubleCase {
    const char* function;
    std::uint64_t x, y, want;
};

// Functions of one argument leave y at 0, and evaluate ignores it for them. The results are wanted
// to the last bit: for the argument 0xbf490fda, sin and cos end in f3 and f4, and swapping those
// endings would count as two mismatches.
const FloatCase kFloatCases[] = {
    {"sin", 0x30800000u, 0, 0x30800000u},
    {"cos", 0x30800000u, 0, 0x3f800000u},
    {"tan", 0x30800000u, 0, 0x30800000u},
    {"sin", 0x3f000000u, 0, 0x3ef57744u},
    {"cos", 0x3f000000u, 0, 0x3f60a940u},
    {"tan", 0x3f000000u, 0, 0x3f0bda7bu},
    {"sin", 0xbf490fdau, 0, 0xbf3504f3u},
    {"cos", 0xbf490fdau, 0, 0x3f3504f4u},
    {"tan", 0xbf490fdau, 0, 0xbf7fffffu},
    {"sin", 0x3fc90fdbu, 0, 0x3f800000u},
    {"cos", 0x3fc90fdbu, 0, 0xb33bbd2eu},
    {"tan", 0x3fc90fdbu, 0, 0xcbae8a4au},
    {"sin", 0x40490fdbu, 0, 0xb3bbbd2eu},
    {"cos", 0x40490fdbu, 0, 0xbf800000u},
    {"tan", 0x40490fdbu, 0, 0x33bbbd2eu},
    {"sin", 0xc1200000u, 0, 0x3f0b44f8u},
    {"cos", 0xc1200000u, 0, 0xbf56cd64u},
    {"tan", 0xc1200000u, 0, 0xbf25fafau},
    {"sin", 0x42c80000u, 0, 0xbf01a12eu},
    {"cos", 0x42c80000u, 0, 0x3f5cc0eeu},
    {"tan", 0x42c80000u, 0, 0xbf1653a7u},
    {"sin", 0xc448e000u, 0, 0x3f2e1266u},
    {"cos", 0xc448e000u, 0, 0x3f3bb5b8u},
    {"tan", 0xc448e000u, 0, 0x3f6d6683u},
    {"sin", 0x44495000u, 0, 0x3f57bb42u},
    {"cos", 0x44495000u, 0, 0x3f09d363u},
    {"tan", 0x44495000u, 0, 0x3fc85a0du},
    {"sin", 0x49742400u, 0, 0xbeb33259u},
    {"cos", 0x49742400u, 0, 0x3f6fcefdu},
    {"tan", 0x49742400u, 0, 0xbebf4bb4u},
    {"sin", 0xe4078678u, 0, 0x3f3becc4u},
    {"cos", 0xe4078678u, 0, 0x3f2dd6f7u},
    {"tan", 0xe4078678u, 0, 0x3f8a5efeu},
    {"sin", 0x7f7fc99eu, 0, 0xbe79f163u},
    {"cos", 0x7f7fc99eu, 0, 0x3f7841cau},
    {"tan", 0x7f7fc99eu, 0, 0xbe80de87u},
    {"asin", 0x30800000u, 0, 0x30800000u},
    {"acos", 0x30800000u, 0, 0x3fc90fdbu},
    {"asin", 0x3e99999au, 0, 0x3e9c00adu},
    {"acos", 0x3e99999au, 0, 0x3fa20fafu},
    {"asin", 0xbf333333u, 0, 0xbf468073u},
    {"acos", 0xbf333333u, 0, 0x4016280au},
    {"asin", 0x3f7fff58u, 0, 0x3fc87d36u},
    {"acos", 0x3f7fff58u, 0, 0x3b92a47eu},
    {"asin", 0xbf7fffffu, 0, 0xbfc9048au},
    {"acos", 0xbf7fffffu, 0, 0x40490a32u},
    {"atan2", 0x3f800000u, 0x40400000u, 0x3ea4bc7du},
    {"atan2", 0x40400000u, 0x3f800000u, 0x3f9fe0bbu},
    {"atan2", 0xc0000000u, 0xc0e00000u, 0xc0374031u},
    {"atan2", 0x3ecccccdu, 0xbf8ccccdu, 0x4032bd97u},
    {"atan2", 0x0da24260u, 0x7149f2cau, 0x00000000u},
    {"atan2", 0x40a00000u, 0x40b00000u, 0x3f3ce173u},
    {"atan2", 0xba83126fu, 0x40000000u, 0xba03126eu},
};

// Patterns are written as integers rather than decimals so that no compiler's number parsing comes
// between the table and the test.
const DoubleCase kDoubleCases[] = {
    {"sin", 0x3e10000000000000ull, 0, 0x3e10000000000000ull},
    {"cos", 0x3e10000000000000ull, 0, 0x3ff0000000000000ull},
    {"sin", 0x3fe0000000000000ull, 0, 0x3fdeaee8744b05f0ull},
    {"cos", 0x3fe0000000000000ull, 0, 0x3fec1528065b7d50ull},
    {"sin", 0xbfe921fb52713c02ull, 0, 0xbfe6a09e65350e50ull},
    {"cos", 0xbfe921fb52713c02ull, 0, 0x3fe6a09e67c96948ull},
    {"sin", 0x3ff921fb54442d18ull, 0, 0x3ff0000000000000ull},
    {"cos", 0x3ff921fb54442d18ull, 0, 0x3c91a62633145c07ull},
    {"sin", 0x400921fb54442d18ull, 0, 0x3ca1a62633145c07ull},
    {"cos", 0x400921fb54442d18ull, 0, 0xbff0000000000000ull},
    {"sin", 0xc024000000000000ull, 0, 0x3fe1689ef5f34f52ull},
    {"cos", 0xc024000000000000ull, 0, 0xbfead9ac890c6b1full},
    {"sin", 0x4059000000000000ull, 0, 0xbfe03425b78c4db8ull},
    {"cos", 0x4059000000000000ull, 0, 0x3feb981dbf665fdfull},
    {"sin", 0xc0891c0000000000ull, 0, 0x3fe5c24cc10667ebull},
    {"cos", 0xc0891c0000000000ull, 0, 0x3fe776b703ce1f32ull},
    {"sin", 0x40892a0000000000ull, 0, 0x3feaf768329858b5ull},
    {"cos", 0x40892a0000000000ull, 0, 0x3fe13a6c6ac91a02ull},
    {"sin", 0x412e848000000000ull, 0, 0xbfd6664b2568d867ull},
    {"cos", 0x412e848000000000ull, 0, 0x3fedf9df9906d32cull},
    {"sin", 0xc480f0cf064dd592ull, 0, 0x3feb453ab76bf397ull},
    {"cos", 0xc480f0cf064dd592ull, 0, 0x3fe0be2cef01c8f4ull},
    {"sin", 0x7e37e43c8800759cull, 0, 0xbfea2c16b010e385ull},
    {"cos", 0x7e37e43c8800759cull, 0, 0xbfe2699022adc4c1ull},
    {"atan2", 0x3ff0000000000000ull, 0x4008000000000000ull, 0x3fd4978fa3269ee1ull},
    {"atan2", 0x4008000000000000ull, 0x3ff0000000000000ull, 0x3ff3fc176b7a8560ull},
    {"atan2", 0xc000000000000000ull, 0xc01c000000000000ull, 0xc006e8062854db5eull},
    {"atan2", 0x3fd999999999999aull, 0xbff199999999999aull, 0x400657b2e092b036ull},
    {"atan2", 0x01a56e1fc2f8f359ull, 0x7e37e43c8800759cull, 0x0000000000000000ull},
    {"atan2", 0x4014000000000000ull, 0x4016000000000000ull, 0x3fe79c2e5436d664ull},
    {"atan2", 0xbf50624dd2f1a9fcull, 0x4000000000000000ull, 0xbf40624dbc099a55ull},
    {"atan2", 0x3faff2e48e8a71deull, 0x3ff0000000000000ull, 0x3fafe84d4ec78299ull},
    {"atan2", 0x7fefffffffffffffull, 0x3ff0000000000000ull, 0x3ff921fb54442d18ull},
};

// The name is matched by its text, and whatever matches none of the five is computed as atan2. A
// row for a new function therefore needs its own line here first, or it would be checked against
// the wrong function.
float evaluate(const char* function, float x, float y) {
    if (std::strcmp(function, "sin") == 0) return sw::maths::sin(x);
    if (std::strcmp(function, "cos") == 0) return sw::maths::cos(x);
    if (std::strcmp(function, "tan") == 0) return sw::maths::tan(x);
    if (std::strcmp(function, "asin") == 0) return sw::maths::asin(x);
    if (std::strcmp(function, "acos") == 0) return sw::maths::acos(x);
    return sw::maths::atan2(x, y);
}

// Chosen by overload when the arguments are doubles. Everything but sin and cos ends in atan2, so
// tan, asin or acos must be added here before a double row may use them.
double evaluate(const char* function, double x, double y) {
    if (std::strcmp(function, "sin") == 0) return sw::maths::sin(x);
    if (std::strcmp(function, "cos") == 0) return sw::maths::cos(x);
    return sw::maths::atan2(x, y);
}

// Counts the cases whose result differs from the expected bits, printing each.
template <typename T, typename Bits, typename Case, std::size_t N>
int mismatches(const Case (&cases)[N], const char* suffix) {
    int count = 0;
    for (const Case& c : cases) {
        // bit_cast keeps the bits and changes only the type, where an ordinary conversion would
        // keep the number: 0x3f800000 becomes 1.0f and not 1065353216. It compiles only if T and
        // Bits have the same size. T also decides which evaluate is called.
        const auto got = std::bit_cast<Bits>(evaluate(c.function, std::bit_cast<T>(c.x), std::bit_cast<T>(c.y)));
        // The comparison is between integers, so there is no tolerance, and 0.0 and -0.0 count as
        // different although they are equal as floating-point numbers.
        if (got == c.want) continue;
        ++count;
        // The casts give printf the one type %llx expects, whether Bits has 32 or 64 bits. The
        // suffix tells the tables apart: a float row for sin prints as sinf(0x3f000000, 0x0), a
        // double row as sin.
        std::printf("%s%s(0x%llx, 0x%llx) = 0x%llx, want 0x%llx\n", c.function, suffix, static_cast<unsigned long long>(c.x),
                    static_cast<unsigned long long>(c.y), static_cast<unsigned long long>(got),
                    static_cast<unsigned long long>(c.want));
    }
    return count;
}

} // namespace

int main() {
    // The number type and its bit type appear in no parameter, so they are named here; the row
    // type and the table's length are deduced from the array.
    const int wrong = mismatches<float, std::uint32_t>(kFloatCases, "f") + mismatches<double, std::uint64_t>(kDoubleCases, "");
    // Follows the tables as rows are added. With the present 53 float and 33 double rows, one
    // mismatch prints "85 of 86".
    const auto checked = static_cast<int>(std::size(kFloatCases) + std::size(kDoubleCases));
    std::printf("%d of %d values with the expected bits\n", checked - wrong, checked);
    // The count itself is not returned: systems commonly keep only the low eight bits of an exit
    // status, so 256 mismatches would look like success.
    return wrong == 0 ? 0 : 1;
}
