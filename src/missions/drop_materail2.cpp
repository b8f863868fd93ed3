/*
 * Releases the bulldozer's boxes one per Drop and takes each release through a chain of delayed
 * calls. Drop schedules the box's own OnbOX call, which turns it solid through settle and
 * schedules OnCam, where the step is counted in Mission. Steps 1 to 3 back the bulldozer off and
 * end in Off, which resets the animation flags; step 4 starts Fade and ends in GameComplete. The
 * delayed calls go by method name, so those names must match the ones registered below.
 */
#include "missions/drop_materail2.h"

#include <array>

#include "missions/marker.h"
#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "platform/tween/tweens.h"

namespace sw {

SW_REGISTER(DropMaterail2) {
    type.field("Buldozer", &DropMaterail2::Buldozer)
        .field("other1", &DropMaterail2::other1)
        .field("other2", &DropMaterail2::other2)
        .field("other3", &DropMaterail2::other3)
        .field("other4", &DropMaterail2::other4)
        .field("othermy1", &DropMaterail2::othermy1)
        .field("othermy2", &DropMaterail2::othermy2)
        .field("othermy3", &DropMaterail2::othermy3)
        .field("othermy4", &DropMaterail2::othermy4)
        .field("Rig", &DropMaterail2::Rig)
        .field("Cam", &DropMaterail2::Cam)
        .field("pos", &DropMaterail2::pos)
        .field("RedBox", &DropMaterail2::RedBox)
        .field("finalmovie", &DropMaterail2::finalmovie)
        .field("fade", &DropMaterail2::fade)
        .field("fadeIn", &DropMaterail2::fadeIn)
        .field("fadeOut", &DropMaterail2::fadeOut)
        .field("path", &DropMaterail2::path)
        .field("Controls", &DropMaterail2::Controls)
        .field("Credits", &DropMaterail2::Credits)
        .field("Mission", &DropMaterail2::Mission)
        .check([](const DropMaterail2& d, std::vector<FieldProblem>& out) {
            // A missing collider or highlight is reported by the scene check, because Drop later
            // uses both parts without testing for them.
            checkMarker(out, "othermy1", d.othermy1);
            checkMarker(out, "othermy2", d.othermy2);
            checkMarker(out, "othermy3", d.othermy3);
            checkMarker(out, "othermy4", d.othermy4);
        });
    type.method("Drop", &DropMaterail2::Drop)
        .method("OnbOX", &DropMaterail2::OnbOX)
        .method("OnbOX1", &DropMaterail2::OnbOX1)
        .method("OnbOX2", &DropMaterail2::OnbOX2)
        .method("OnbOX3", &DropMaterail2::OnbOX3)
        .method("OnCam", &DropMaterail2::OnCam)
        .method("Off", &DropMaterail2::Off)
        .method("GameComplete", &DropMaterail2::GameComplete);
}

namespace {
constexpr float kSolidAfterSeconds = 1;
constexpr float kCountAfterSeconds = 1;
constexpr int kLastRelease = 4;
constexpr float kBackOffSeconds = 1;
constexpr float kRestartAfterSeconds = 15;
constexpr float kMovieAfterSeconds = 3;
constexpr float kCreditsAfterSeconds = 40;
// Entry k must settle the same box as boxes[k] in Drop: index 1, OnbOX1, settles other2.
constexpr std::array<const char*, 4> kSettleCalls = {"OnbOX", "OnbOX1", "OnbOX2", "OnbOX3"};
} // namespace

Animator& DropMaterail2::animator() { return *object().getComponent<Animator>(); }

void DropMaterail2::Drop() {
    const std::array<Object*, 4> boxes = {other1.get(), other2.get(), other3.get(), other4.get()};
    const std::array<Object*, 4> markers = {othermy1.get(), othermy2.get(), othermy3.get(), othermy4.get()};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        Object& box = *boxes[k];
        // A box stays carried, and so eligible, until it turns solid a second after its release.
        if (!box.activeSelf() || !box.getComponent<BoxCollider>()->isTrigger) continue;
        box.detach();
        RigidBody& body = *box.getComponent<RigidBody>();
        // The collider is still a trigger at this point, so the box falls without colliding until
        // settle makes it solid.
        body.isKinematic = false;
        body.useGravity = true;
        // Releasing other2 (k = 1) arms othermy1, othermy3 and othermy4 and leaves othermy2 as it
        // is.
        for (std::size_t j = 0; j < markers.size(); ++j)
            if (j != k) setMarkerCollider(*markers[j], true);
        for (std::size_t j = 0; j < markers.size(); ++j)
            if (j != k) setMarkerHighlight(*markers[j], true);
        invoke(kSettleCalls[k], kSolidAfterSeconds);
        return;
    }
}

void DropMaterail2::settle(Object& box) {
    // This also takes the box out of Drop's choice, so the next call moves on to another one.
    box.getComponent<BoxCollider>()->setTrigger(false);
    invoke("OnCam", kCountAfterSeconds);
}

void DropMaterail2::OnbOX() { settle(*other1); }
void DropMaterail2::OnbOX1() { settle(*other2); }
void DropMaterail2::OnbOX2() { settle(*other3); }
void DropMaterail2::OnbOX3() { settle(*other4); }

void DropMaterail2::OnCam() {
    Mission += 1;
    // The fourth step returns early, so the bulldozer does not back off and Off is not scheduled.
    if (Mission == kLastRelease) {
        Rig->setActive(true);
        Cam->setActive(false);
        fade->setActive(true);
        fadeIn->setActive(true);
        path->setActive(false);
        Controls->setActive(false);
        startSequence(Fade());
        return;
    }
    // With its collider off, the red box cannot be triggered again while the bulldozer backs away;
    // nothing in this class turns it back on.
    RedBox->getComponent<BoxCollider>()->setEnabled(false);
    tween::move(Buldozer->transform(), pos->transform().position(), kBackOffSeconds);
    animator().setBool("Down2", true);
    Buldozer->getComponent<RigidBody>()->freeNone();
    Rig->setActive(true);
    Cam->setActive(false);
    invoke("Off", kRestartAfterSeconds);
}

// Clears the flag OnCam raised along with the two earlier ones, so that the next delivery can
// raise them afresh.
void DropMaterail2::Off() {
    Animator& a = animator();
    a.setBool("Start", true);
    a.setBool("First", false);
    a.setBool("Down", false);
    a.setBool("Down2", false);
}

// Counted from the fourth Drop, OnCam runs at 2 s, the movie starts at 5 s and the credits come up
// at 45 s.
Task DropMaterail2::Fade() {
    co_await wait::seconds(kMovieAfterSeconds);
    finalmovie->setActive(true);
    fadeIn->setActive(false);
    fadeOut->setActive(true);
    invoke("GameComplete", kCreditsAfterSeconds);
}

void DropMaterail2::GameComplete() {
    fade->setActive(false);
    Credits->setActive(true);
}

} // namespace sw
