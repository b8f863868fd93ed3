#pragma once
// The robot arm's hand, moved in straight lines on three axes, each inside a box, and only to
// places within a reach sphere around a reference point. A move the sphere refuses is kept in
// the working position, so a later axis of the same step can still carry it to the hand.
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class RobotArmControl : public Behaviour {
    SW_TYPE(RobotArmControl, Behaviour)
public:
    Ref<Transform> hand;
    Ref<Transform> point;
    float Left = 0, Right = 0;   // bounds of the hand's local z
    float Up = 0, Down = 0;      // bounds of local y
    float Front = 0, Back = 0;   // bounds of local x
    float speed = 0.1f;
    float radius = 0.5f;
    std::string leftright, updown, forback;
    int ArmUpDown = 0, ArmLeftRight = 0, ArmForwardBack = 0;

    void onPhysicsStep() override;
    // Puts the hand at (x, y, z) when that lies strictly inside the reach sphere.
    void CheckPos(float x, float y, float z);

private:
    // One axis of the working position: a step of `speed` when allowed, then a try at the hand.
    void move(float& coordinate, int direction, float lo, float hi);
    glm::vec3 working_{0.0f};
};

} // namespace sw
