#include "platform/core/euler.h"

#include <cmath>

namespace sw {

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

glm::dquat axisTurn(double degrees, const glm::dvec3& axis) {
    const double half = degrees * kDegToRad * 0.5;
    return glm::dquat(std::cos(half), axis * std::sin(half));
}
} // namespace

float wrapAngle(double degrees) {
    double a = degrees;
    if (a < 0.0 || a >= 360.0) a -= 360.0 * std::floor(a / 360.0);
    float f = static_cast<float>(a);
    // Rounding to float can land exactly on 360 (for example -1e-9): that reads as 0.
    return f >= 360.0f ? 0.0f : f;
}

float foldAngle(float degrees) {
    float a = wrapAngle(degrees);
    return a > 180.0f ? a - 360.0f : a;
}

glm::quat quatFromEuler(const glm::vec3& e) {
    // Joints mostly turn about one axis; that needs one sine and cosine. The stored quaternion is
    // float, so float trigonometry loses nothing there.
    if (e.x == 0.0f && e.y == 0.0f) {
        const float half = e.z * static_cast<float>(kDegToRad) * 0.5f;
        return glm::quat(std::cos(half), 0.0f, 0.0f, std::sin(half));
    }
    const glm::dquat q = axisTurn(e.y, {0, 1, 0}) * axisTurn(e.x, {1, 0, 0}) * axisTurn(e.z, {0, 0, 1});
    return glm::quat(static_cast<float>(q.w), static_cast<float>(q.x), static_cast<float>(q.y),
                     static_cast<float>(q.z));
}

glm::vec3 eulerFromQuat(const glm::quat& qf) {
    if (qf.x == 0.0f && qf.y == 0.0f) {
        // A turn about z alone (the fast path of quatFromEuler makes exactly this form).
        const float z = 2.0f * std::atan2(qf.z, qf.w);
        return {0.0f, 0.0f, wrapAngle(static_cast<double>(z) * kRadToDeg)};
    }
    // With R = Ry * Rx * Rz: R[1][2] = -sin x, R[1][0] / R[1][1] = tan z, R[0][2] / R[2][2] = tan y
    // (row, column). Computed in double so that a single-axis turn reads back within 1e-4 degrees.
    glm::dquat q = glm::normalize(glm::dquat(qf.w, qf.x, qf.y, qf.z));
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double r12 = 2 * (y * z - w * x);
    const double r10 = 2 * (x * y + w * z);
    const double r11 = 1 - 2 * (x * x + z * z);
    const double r02 = 2 * (x * z + w * y);
    const double r22 = 1 - 2 * (x * x + y * y);
    const double r00 = 1 - 2 * (y * y + z * z);
    const double r20 = 2 * (x * z - w * y);

    double ex, ey, ez;
    if (std::abs(r12) < 0.9999999) {
        ex = std::asin(-r12);
        ez = std::atan2(r10, r11);
        ey = std::atan2(r02, r22);
    } else {
        // Looking straight up or down: z and y turn about the same axis; put it all on y.
        ex = r12 < 0 ? 3.14159265358979323846 / 2 : -3.14159265358979323846 / 2;
        ez = 0;
        ey = std::atan2(-r20, r00);
    }
    return {wrapAngle(ex * kRadToDeg), wrapAngle(ey * kRadToDeg), wrapAngle(ez * kRadToDeg)};
}

} // namespace sw
