#pragma once
// The one rule by which every machine turns a virtual axis into a limited move of one of its
// parts. Only full deflection acts: the axis is truncated toward zero, so a stick at 0.99 does
// nothing and a key (exactly ±1) moves the part one increment per physics step. The limit is
// tested before the step, so a part may pass its limit by up to one increment and then stops.
#include <glm/vec3.hpp>

namespace sw {

class Transform;

enum class EulerAxis { X, Y, Z };

// The virtual axis as the machines read it: -1, 0 or +1 (any value in between gives 0).
int axisState(float axisValue);

// Whether one step in `direction` may start from `value`: -1 while strictly above `lo`, +1 while
// strictly below `hi`; any other direction never. Scales and positions follow it too.
bool stepAllowed(int direction, double value, double lo, double hi);

// The joint's tested local Euler component, read in [0, 360) and folded into (-180, 180], so a
// joint at 350 reads as -10 and limits above 180 are never reached.
float testedAngle(const Transform& joint, EulerAxis component);

// Adds `direction` times `increment` to all three local Euler components of the joint at once;
// the untested components turn too, unlimited.
void turnJoint(Transform& joint, int direction, const glm::vec3& increment);

// The rule as a whole: when `direction` is ±1, reads the tested component into `angle` and, when
// the step is allowed, turns the joint. Returns whether it moved.
bool stepJoint(Transform& joint, int direction, EulerAxis component, float lo, float hi,
               const glm::vec3& increment, float& angle);

} // namespace sw
