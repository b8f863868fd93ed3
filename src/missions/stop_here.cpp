/*
 * A trigger handler that acts on one tag: it freezes the body that came in, starts two tweens
 * towards the parking pose and swaps the scene objects over. The swap happens in the same call, so
 * the new camera and controls are already up while the truck is still gliding into place.
 */
#include "missions/stop_here.h"

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tweens.h"

namespace sw {

SW_REGISTER(StopHere) {
    type.field("MixturePosition", &StopHere::MixturePosition)
        .field("Engineer", &StopHere::Engineer)
        .field("Cam", &StopHere::Cam)
        .field("Controls", &StopHere::Controls)
        .field("Press", &StopHere::Press)
        .field("rig_cam", &StopHere::rig_cam)
        .field("Vehicle", &StopHere::Vehicle);
}

namespace {
constexpr const char* kMixerTag = "Mixture";
constexpr float kParkSeconds = 1;
} // namespace

void StopHere::onFirstFrame() { Vehicle->setActive(true); }

void StopHere::onTriggerEntry(Collider& other) {
    if (other.object().tag != kMixerTag) return;
    // Switching off this object's own collider is what keeps the handler from running again for
    // the same truck.
    object().getComponent<Collider>()->setEnabled(false);
    Object& mixer = other.object();
    // The body is frozen before the tweens start, so that they alone set the pose.
    mixer.getComponent<RigidBody>()->freezeAll();
    const Transform& spot = MixturePosition->transform();
    tween::move(mixer.transform(), spot.position(), kParkSeconds);
    // The spot's own rotation is its parking heading; the spot sits unturned in its parent.
    tween::rotate(mixer.transform(), spot.localRotation(), kParkSeconds);
    Cam->setActive(true);
    rig_cam->setActive(false);
    Vehicle->setActive(false);
    Controls->setActive(true);
    Engineer->setActive(true);
    Press->setActive(true);
}

} // namespace sw
