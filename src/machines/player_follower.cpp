/*
 * Walks a character towards the player in physics steps, moving through a CharacterController and
 * animating through a ClipPlayer, both fetched from its own object on the first frame. Distance
 * picks between following, leaving things as they are and idling. isNear is a one-way switch:
 * follow() runs only while it is false, and nothing here clears it.
 */
#include "machines/player_follower.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/clip_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/portable_maths.h"
#include "platform/physics/character_controller.h"

namespace sw {

SW_REGISTER(PlayerFollower) {
    type.field("maxForwardSpeed", &PlayerFollower::maxForwardSpeed)
        .field("gravity", &PlayerFollower::gravity)
        .field("Idle", &PlayerFollower::Idle)
        .field("Walk", &PlayerFollower::Walk)
        .field("targetPlayer", &PlayerFollower::targetPlayer)
        .field("followRange", &PlayerFollower::followRange)
        .check([](const PlayerFollower& f, std::vector<FieldProblem>& out) {
            Object& walker = f.object();
            if (!walker.getComponent<CharacterController>()) out.push_back({"", "a follower walks with a CharacterController on its object"});
            if (!walker.getComponent<ClipPlayer>()) out.push_back({"", "a follower plays its clips with a ClipPlayer on its object"});
            // Played by the clip player on the follower's own object.
            if (f.Idle) checkClipTargets(out, "Idle", *f.Idle.clip, walker);
            if (f.Walk) checkClipTargets(out, "Walk", *f.Walk.clip, walker);
        });
}

void PlayerFollower::onFirstFrame() {
    controller = object().getComponent<CharacterController>();
    player_ = object().getComponent<ClipPlayer>();
    setClip(Idle, true);
    player_->play();
}

void PlayerFollower::onPhysicsStep() {
    const float d = glm::distance(targetPlayer->position(), transform().position());
    log("Distance: " + num(d));
    if (d <= static_cast<float>(followRange) && d > 3 && !isNear) {
        follow(engine().time().delta());
    } else if (d > 5) {
        return;
    } else {
        // With the default range, 4 m still walks him on before he has arrived, but idles him
        // afterwards.
        isNear = true;
        setClip(Idle, false);
    }
    player_->play();
}

void PlayerFollower::follow(float dt) {
    glm::vec3 look = targetPlayer->position() - transform().position();
    // Without the height he turns only about the vertical; straight above or below there is no
    // heading, so the rotation stays.
    look.y = 0;
    if (glm::length(look) > 1e-5f) {
        const glm::quat facing = glm::angleAxis(maths::atan2(look.x, look.z), glm::vec3(0, 1, 0));
        // A step of 0.02 s closes 20 percent of the turn; the cap stops steps over 0.1 s from
        // overshooting.
        transform().setRotation(glm::slerp(transform().rotation(), facing, std::min(1.0f, dt * 10)));
    }
    log("InSide Outer IF");
    if (controller->isGrounded()) {
        log("Inside Inner IF");
        // Replacing the whole vector on the ground also drops the fall speed gathered so far; in
        // the air the last horizontal speed carries on.
        moveDirection = transform().rotation() * glm::vec3(0, 0, 10) * maxForwardSpeed;
    }
    moveDirection.y -= gravity * dt;
    controller->move(moveDirection * dt);
    setClip(Walk, false);
}

void PlayerFollower::setClip(const AnimationClipRef& clip, bool loop) {
    player_->clip = clip;
    player_->wrap = loop ? ClipWrap::Loop : ClipWrap::Once;
}

} // namespace sw
