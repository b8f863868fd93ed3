#pragma once
// Euler angles in degrees: turn about z, then x, then y, each about the fixed parent axes
// (q = qy * qx * qz). Reading reports every component in [0, 360).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace sw {

glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);

// Folds an angle in degrees into (-180, 180], as joints test their limits.
float foldAngle(float degrees);
// Wraps an angle into [0, 360).
float wrapAngle(double degrees);

} // namespace sw
