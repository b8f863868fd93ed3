#pragma once
// The tower crane: slewing and trolley travel that speed up while their axis is held all the way,
// keep to a top speed and drift to rest when let go; the rope that hangs the hook, paid out and
// hauled in by a third axis; the winch, slewing and trolley sounds; and the hook's ground marker,
// kept under the trolley so that a child sees where the hook will come down.
#include <string>

#include "platform/audio/sound_ref.h"
#include "platform/core/component.h"
#include "platform/core/task.h"

namespace sw {

class AudioSource;
class Rope;
class Transform;

class CraneControl_QR2 : public Behaviour {
    SW_TYPE(CraneControl_QR2, Behaviour)
public:
    void onFirstFrame() override;
    void onFrame(float dt) override;
    void onPhysicsStep() override;

    Ref<Transform> craneRotationObject;
    Ref<Transform> trollyObject;
    Ref<Transform> trollyInStop;
    Ref<Transform> trollyOutStop;
    float rotationAccel = 3;          // degrees per second squared
    float maxRotationVelocity = 7;    // degrees per second
    float rotationDampening = 0.985f; // per frame without slewing input
    float trollyAccel = 3;            // before the 0.1 scale
    float maxTrollyVelocity = 7;      // before the 0.1 scale
    float trollyDampening = 0.985f;   // per frame without trolley input
    SoundRef clipRope;
    SoundRef clipCrane;
    SoundRef clipTrolly;
    bool enable = true;
    int StateRope = 0;
    std::string ropecontroll;
    Ref<sw::Rope> Rope;
    float RopeExtensionSpeed = 0;   // rope length units per second
    float RopeShortenSpeed = 0;     // taken off the extension speed when shortening
    Ref<Transform> pos;
    Ref<Transform> projector;

    float rotationVelocity() const { return rotationVelocity_; }
    float trollyVelocity() const { return trollyVelocity_; }
    float trollyPosition() const { return trollyPosition_; }
    float ropeTarget() const { return m_fRopeExtension; }

private:
    void driveRope(float dt);
    void slew(float dt);
    void runTrolley(float dt);
    void playWinchSound();
    Task lateStart();

    float rotationVelocity_ = 0;
    float trollyVelocity_ = 0;
    float trollyPosition_ = 0.5f;   // the trolley starts mid-jib
    // The rope's target extension; 0, the rope's own length, at the start.
    float m_fRopeExtension = 0;
    Ref<AudioSource> srcRope;
    Ref<AudioSource> srcCrane;
    Ref<AudioSource> srcTrolly;
};

} // namespace sw
