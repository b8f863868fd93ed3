#include "platform/core/euler.h"

#include <array>
#include <cmath>

#include "platform/core/portable_maths.h"

namespace sw {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;
// A float quaternion carries about 1e-5 degrees of noise; a component closer than this to 0 is
// read as exactly 0, well inside the 1e-4 degrees a reading may be off.
constexpr double kZeroDegrees = 5e-5;
// Below this cosine of x the turns about z and y share one axis and only their sum is known.
constexpr double kGimbalCosine = 1e-10;

glm::dquat axisTurn(double degrees, const glm::dvec3& axis) {
    const double half = degrees * kDegToRad * 0.5;
    return glm::dquat(maths::cos(half), axis * maths::sin(half));
}

// One reading of a rotation, with components within kZeroDegrees of a whole turn set to 0.
struct Reading {
    std::array<double, 3> degrees;
    int zeros = 0;
};

Reading settle(double x, double y, double z) {
    Reading r{{x, y, z}};
    for (double& a : r.degrees) {
        a -= 360.0 * std::floor(a / 360.0);
        if (a < kZeroDegrees || a > 360.0 - kZeroDegrees) {
            a = 0.0;
            ++r.zeros;
        }
    }
    return r;
}
} // namespace

float wrapAngleSlowly(double degrees) {
    double a = degrees;
    if (a < 0.0 || a >= 360.0) a -= 360.0 * std::floor(a / 360.0);
    float f = static_cast<float>(a);
    // Rounding to float can land exactly on 360 (for example -1e-9 or 359.99999999): that reads as 0.
    return f >= 360.0f ? 0.0f : f;
}

glm::quat quatFromEuler(const glm::vec3& e) {
    // Joints turn about one axis; that needs one sine and cosine. The stored quaternion is float,
    // so float trigonometry loses nothing there.
    const int turned = (e.x != 0.0f) + (e.y != 0.0f) + (e.z != 0.0f);
    if (turned <= 1) {
        const float degrees = e.x + e.y + e.z;
        const float half = degrees * static_cast<float>(kDegToRad) * 0.5f;
        const float s = maths::sin(half);
        return glm::quat(maths::cos(half), e.x != 0.0f ? s : 0.0f, e.y != 0.0f ? s : 0.0f,
                         e.z != 0.0f ? s : 0.0f);
    }
    const glm::dquat q = axisTurn(e.y, {0, 1, 0}) * axisTurn(e.x, {1, 0, 0}) * axisTurn(e.z, {0, 0, 1});
    return glm::quat(static_cast<float>(q.w), static_cast<float>(q.x), static_cast<float>(q.y),
                     static_cast<float>(q.z));
}

glm::vec3 eulerFromQuat(const glm::quat& qf) {
    // With R = Ry * Rx * Rz: R[1][2] = -sin x, (R[1][0], R[1][1]) = cos x (sin z, cos z) and
    // (R[0][2], R[2][2]) = cos x (sin y, cos y) (row, column). Double, and x from an arctangent
    // rather than an arcsine, so that angles near 90 keep their precision.
    glm::dquat q = glm::normalize(glm::dquat(qf.w, qf.x, qf.y, qf.z));
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double r12 = 2 * (y * z - w * x);
    const double r10 = 2 * (x * y + w * z);
    const double r11 = 1 - 2 * (x * x + z * z);
    const double r02 = 2 * (x * z + w * y);
    const double r22 = 1 - 2 * (x * x + y * y);
    const double r00 = 1 - 2 * (y * y + z * z);
    const double r20 = 2 * (x * z - w * y);

    // Entries of a rotation are at most 1: no overflow for hypot to guard against, and sqrt rounds
    // the same in every build where hypot does not.
    const double cosX = std::sqrt(r10 * r10 + r11 * r11);
    double ex = maths::atan2(-r12, cosX) * kRadToDeg, ey, ez;
    if (cosX > kGimbalCosine) {
        ez = maths::atan2(r10, r11) * kRadToDeg;
        ey = maths::atan2(r02, r22) * kRadToDeg;
    } else {
        // Looking straight up or down: put the shared turn all on y.
        ez = 0;
        ey = maths::atan2(-r20, r00) * kRadToDeg;
    }
    // Every rotation has a second reading, (180 - x, y + 180, z + 180). Of the two, the one that
    // turns about fewer axes is reported, so a turn about x alone past 90 reads as given.
    const Reading first = settle(ex, ey, ez);
    const Reading second = settle(180.0 - ex, ey + 180.0, ez + 180.0);
    const Reading& r = second.zeros > first.zeros ? second : first;
    return {wrapAngle(r.degrees[0]), wrapAngle(r.degrees[1]), wrapAngle(r.degrees[2])};
}

} // namespace sw
