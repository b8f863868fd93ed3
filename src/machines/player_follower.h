#pragma once
// A walking site worker who goes up to the player, turning to face them on the way, and stays
// idle beside them once there. He sets off only within `followRange`; once he has come within
// 3 m he never follows again, even when the player drives away.
#include <glm/vec3.hpp>

#include "platform/anim/animation_assets.h"
#include "platform/core/component.h"

namespace sw {

class CharacterController;
class ClipPlayer;

class PlayerFollower : public Behaviour {
    SW_TYPE(PlayerFollower, Behaviour)
public:
    float maxForwardSpeed = 6;   // the walk is 10 times this, in metres per second
    float gravity = 20;
    AnimationClipRef Idle;
    AnimationClipRef Walk;
    Ref<Transform> targetPlayer;
    int followRange = 20;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    bool arrived() const { return isNear; }

private:
    void follow(float dt);
    void setClip(const AnimationClipRef& clip, bool loop);

    Ref<CharacterController> controller;
    Ref<ClipPlayer> player_;
    glm::vec3 moveDirection{0.0f};
    bool isNear = false;
};

} // namespace sw
