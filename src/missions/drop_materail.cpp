/*
 * Plays the unloading as a chain of timed calls: the entry freezes and places the bulldozer and
 * starts its animation, Move drives it on, and Move2 sets off the tipping. The Animator found at
 * the entry is kept in bul for Move2, which therefore relies on an entry having come first.
 */
#include "missions/drop_materail.h"

#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tweens.h"

namespace sw {

SW_REGISTER(DropMaterail) {
    type.field("position", &DropMaterail::position)
        .field("Buldozer", &DropMaterail::Buldozer)
        .field("Rig", &DropMaterail::Rig)
        .field("Cam", &DropMaterail::Cam);
    type.method("Move", &DropMaterail::Move).method("Move2", &DropMaterail::Move2);
}

namespace {
constexpr float kSetOnSpotSeconds = 1;
constexpr float kMoveAfterSeconds = 4;
constexpr float kUnloadX = 106;
constexpr float kDriveOnSeconds = 4;
constexpr float kTipAfterSeconds = 1;
} // namespace

void DropMaterail::onTriggerEntry(Collider& other) {
    if (other.object().tag != "Hand") return;
    // Frozen before the tweens start, so that physics does not work against the scripted move.
    Buldozer->getComponent<RigidBody>()->freezeAll();
    tween::move(Buldozer->transform(), position->transform().position(), kSetOnSpotSeconds);
    tween::rotate(Buldozer->transform(), position->transform().rotation(), kSetOnSpotSeconds);
    // The blade hangs on the push arms, which hang on the machine that carries the animation.
    Animator* machine = other.object().parent()->parent()->getComponent<Animator>();
    machine->setBool("First", true);
    bul = machine;
    Rig->setActive(false);
    Cam->setActive(true);
    invoke("Move", kMoveAfterSeconds);
}

void DropMaterail::Move() {
    tween::moveX(Buldozer->transform(), kUnloadX, kDriveOnSeconds);
    // Counted from the start of the drive: the tipping begins 4 + 1 = 5 s after the entry, 3 s
    // before the drive ends.
    invoke("Move2", kTipAfterSeconds);
}

void DropMaterail::Move2() { bul->setBool("Down", true); }

} // namespace sw
