#pragma once
// A walking character that is moved, not pushed: each move sweeps an upright capsule by the
// displacement asked, slides along walls, climbs steps up to `stepOffset` high and says whether it
// stands on the ground (a surface no steeper than `slopeLimit` under it). Gravity is the caller's:
// a character that is not moved down stays in the air.
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

struct MoveContacts {
    bool sides = false;
    bool above = false;
    bool below = false;
};

class CharacterController : public Behaviour {
    SW_TYPE(CharacterController, Behaviour)
public:
    float radius = 0.4f;
    float height = 1.8f;                // full height of the capsule
    glm::vec3 center{0.0f, 0.9f, 0.0f}; // the capsule's centre above the object's origin
    float stepOffset = 0.3f;
    float slopeLimit = 45;              // degrees
    float skinWidth = 0.02f;            // the gap kept to what it touches

    MoveContacts move(const glm::vec3& displacement);
    bool isGrounded() const { return grounded_; }

private:
    bool grounded_ = false;
};

} // namespace sw
