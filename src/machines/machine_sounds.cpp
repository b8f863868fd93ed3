/*
 * Decides in each physics step whether a source should be sounding, one class by comparing the
 * parts' local poses with those of the step before, the other by the vehicle's forward speed. Both
 * pass the answer to one helper, and both silence their source when disabled.
 */
#include "machines/machine_sounds.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/physics/vehicle_controller.h"

namespace sw {

SW_REGISTER(MotionSound) { type.field("parts", &MotionSound::parts).field("source", &MotionSound::source); }

SW_REGISTER(DrivingSound) {
    type.field("vehicle", &DrivingSound::vehicle)
        .field("source", &DrivingSound::source)
        .field("reverseOnly", &DrivingSound::reverseOnly)
        .field("minSpeed", &DrivingSound::minSpeed);
}

namespace {
// Called every step, so it acts only when the wanted state differs from the playing one and a
// running clip is not started again.
void sound(AudioSource& source, bool on) {
    if (on && !source.isPlaying()) source.play();
    if (!on && source.isPlaying()) source.stop();
}
} // namespace

void MotionSound::onDisable() { source->stop(); }
void DrivingSound::onDisable() { source->stop(); }

void MotionSound::onPhysicsStep() {
    // The first step only learns where the parts are.
    const bool first = last_.size() != parts.size();
    bool moved = false;
    last_.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) continue;
        const Transform& t = *parts[i];
        const Pose now{t.localPosition(), t.localRotation(), t.localScale()};
        // Poses are compared exactly, so the slightest change counts; being local, they ignore the
        // machine driving about as a whole.
        moved = moved || !(now == last_[i]);
        last_[i] = now;
    }
    sound(*source, moved && !first);
}

void DrivingSound::onPhysicsStep() {
    const float speed = vehicle->forwardSpeed();
    // With `minSpeed` 0.3, a speed of -0.5 sounds either way, but 0.5 sounds only when
    // `reverseOnly` is off.
    sound(*source, reverseOnly ? speed < -minSpeed : std::abs(speed) > minSpeed);
}

} // namespace sw
