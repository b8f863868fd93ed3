#pragma once
// Euler angles in degrees: turn about z, then x, then y, each about the fixed parent axes
// (q = qy * qx * qz). Reading reports every component in [0, 360).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace sw {

glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);

// Wraps an angle into [0, 360). Inline for angles already there, as joints read theirs every step.
float wrapAngleSlowly(double degrees);
inline float wrapAngle(double degrees) {
    return degrees >= 0.0 && degrees < 360.0 && static_cast<float>(degrees) < 360.0f ? static_cast<float>(degrees)
                                                                                   : wrapAngleSlowly(degrees);
}
// Folds an angle in degrees into (-180, 180], as joints test their limits.
inline float foldAngle(float degrees) {
    const float a = wrapAngle(degrees);
    return a > 180.0f ? a - 360.0f : a;
}

} // namespace sw
