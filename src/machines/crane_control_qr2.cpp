/*
 * Drives the crane from virtual axes: each frame updates the rope target, the slewing and the
 * trolley, and starts their sounds, while the physics step hands the rope target to the rope.
 * Slewing and trolley each keep a velocity that grows while their axis reads exactly 1 or -1 and
 * is damped otherwise. The rope target passes back and forth between the two callbacks, as the
 * physics step stores what applyRopeTarget returns and the next frame goes on from there.
 */
#include "machines/crane_control_qr2.h"

#include "machines/rope_drive.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"
#include "platform/physics/rope.h"

namespace sw {

SW_REGISTER(CraneControl_QR2) {
    type.field("craneRotationObject", &CraneControl_QR2::craneRotationObject)
        .field("trollyObject", &CraneControl_QR2::trollyObject)
        .field("trollyInStop", &CraneControl_QR2::trollyInStop)
        .field("trollyOutStop", &CraneControl_QR2::trollyOutStop)
        .field("rotationAccel", &CraneControl_QR2::rotationAccel)
        .field("maxRotationVelocity", &CraneControl_QR2::maxRotationVelocity)
        .field("rotationDampening", &CraneControl_QR2::rotationDampening)
        .field("trollyAccel", &CraneControl_QR2::trollyAccel)
        .field("maxTrollyVelocity", &CraneControl_QR2::maxTrollyVelocity)
        .field("trollyDampening", &CraneControl_QR2::trollyDampening)
        .field("clipRope", &CraneControl_QR2::clipRope)
        .field("clipCrane", &CraneControl_QR2::clipCrane)
        .field("clipTrolly", &CraneControl_QR2::clipTrolly)
        .field("enable", &CraneControl_QR2::enable)
        .field("StateRope", &CraneControl_QR2::StateRope)
        .field("ropecontroll", &CraneControl_QR2::ropecontroll)
        .optionalField("Rope", &CraneControl_QR2::Rope)
        .field("RopeExtensionSpeed", &CraneControl_QR2::RopeExtensionSpeed)
        .field("RopeShortenSpeed", &CraneControl_QR2::RopeShortenSpeed)
        .optionalField("pos", &CraneControl_QR2::pos)
        .optionalField("projector", &CraneControl_QR2::projector)
        .check([](const CraneControl_QR2& c, std::vector<FieldProblem>& out) {
            if (c.projector && !c.pos) out.push_back({"pos", "the projector follows pos: a crane with a projector needs pos too"});
        });
}

namespace {
// The trolley's speeds are authored ten times larger than the travel fractions they give.
constexpr float kTrolleyScale = 0.1f;
constexpr float kSlewAxisFull = 1.0f;

// Each sound gets a source of its own, so the three can overlap and each can be tested for playing
// by itself.
AudioSource& addSource(Object& o, const SoundRef& clip) {
    auto& source = o.addComponent<AudioSource>();
    source.clip = clip;
    return source;
}

// Called on every frame an axis is held; the test keeps play from being called again before the
// clip has run out.
void startIfSilent(const Ref<AudioSource>& source) {
    if (!source->isPlaying()) source->play();
}
} // namespace

void CraneControl_QR2::onFirstFrame() {
    srcRope = &addSource(object(), clipRope);
    srcCrane = &addSource(object(), clipCrane);
    srcTrolly = &addSource(object(), clipTrolly);
    startSequence(lateStart());
}

// Waits 0.6 seconds in all and then only logs; the crane can already be driven meanwhile.
Task CraneControl_QR2::lateStart() {
    co_await wait::seconds(0.1);
    co_await wait::seconds(0.5);
    log("setting rope pos");
}

void CraneControl_QR2::onFrame(float dt) {
    // Disabling freezes the velocities and the rope target at their present values, and movement
    // resumes from them. The physics step does not look at this flag.
    if (!enable) return;
    driveRope(dt);
    slew(dt);
    runTrolley(dt);
    playWinchSound();
}

// Truncation turns a reading of 0.9 or -0.9 into 0, which leaves the states -1, 0 and 1 for an
// axis within that range.
void CraneControl_QR2::driveRope(float dt) {
    // Only a rope axis held all the way moves the rope.
    StateRope = static_cast<int>(std::trunc(VirtualAxes::get().value(ropecontroll)));
    m_fRopeExtension = ropeTargetAfterInput(m_fRopeExtension, StateRope, dt, RopeExtensionSpeed, RopeShortenSpeed);
}

void CraneControl_QR2::slew(float dt) {
    const float axis = VirtualAxes::get().value("MCLR");
    if (axis == kSlewAxisFull || axis == -kSlewAxisFull) {
        // A positive axis slews in the negative direction. At the default 3 degrees per second
        // squared, the top speed of 7 is reached from rest in about 2.3 seconds.
        rotationVelocity_ += (axis == kSlewAxisFull ? -rotationAccel : rotationAccel) * dt;
        startIfSilent(srcCrane);
    } else {
        // Applied once per frame without dt: at 0.985, about 40% of the speed is left after 60
        // frames.
        rotationVelocity_ *= rotationDampening;
    }
    rotationVelocity_ = std::clamp(rotationVelocity_, -maxRotationVelocity, maxRotationVelocity);
    craneRotationObject->rotateLocal({0, rotationVelocity_ * dt, 0});
}

void CraneControl_QR2::runTrolley(float dt) {
    const float axis = VirtualAxes::get().value("MCUD");
    if (axis == -1.0f || axis == 1.0f) {
        // Axis -1 drives towards the out stop. The default 3 becomes 0.3 of the travel per second
        // squared, and the top speed of 7 becomes 0.7, so the whole travel takes at least 1.4
        // seconds.
        trollyVelocity_ += (axis == -1.0f ? trollyAccel : -trollyAccel) * kTrolleyScale * dt;
        startIfSilent(srcTrolly);
    } else {
        trollyVelocity_ *= trollyDampening;
    }
    const float top = maxTrollyVelocity * kTrolleyScale;
    trollyVelocity_ = std::clamp(trollyVelocity_, -top, top);
    // Clamping yields exactly 0 or 1 at the ends, which is why the test below can compare for
    // equality.
    trollyPosition_ = std::clamp(trollyPosition_ + trollyVelocity_ * dt, 0.0f, 1.0f);
    // The trolley stops dead at either end of its travel.
    if (trollyPosition_ == 0.0f || trollyPosition_ == 1.0f) trollyVelocity_ = 0;
    // The stops ride along with the jib, so they are read where they are now.
    const glm::vec3 in = trollyInStop->position();
    // The position is a fraction of the way between the stops: 0 is the in stop, 1 the out stop,
    // and the starting 0.5 lies halfway.
    trollyObject->setPosition(in + (trollyOutStop->position() - in) * trollyPosition_);
}

void CraneControl_QR2::playWinchSound() {
    // The winch answers to this axis whatever axis drives the rope.
    const float axis = VirtualAxes::get().value("Vertical");
    // Both directions share one source, and a reading between the extremes starts nothing.
    if (axis == -1.0f) startIfSilent(srcRope);
    if (axis == 1.0f) startIfSilent(srcRope);
}

void CraneControl_QR2::onPhysicsStep() {
    if (sw::Rope* rope = Rope.get()) m_fRopeExtension = applyRopeTarget(m_fRopeExtension, *rope);
    // pos is used without a test because the check at registration reports a projector that has no
    // pos.
    if (projector) projector->setPosition(pos->position());
}

} // namespace sw
