/*
 * Drives the body, both exhausts and an optional engine sound from one axis value read each frame;
 * the sound is looked up on the first frame, and without one onFrame() ends after the exhausts.
 */
#include "machines/space_ship_controls.h"

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigid_body.h"

namespace sw {

SW_REGISTER(SpaceShipControls) {
    type.field("gas", &SpaceShipControls::gas)
        .field("rb", &SpaceShipControls::rb)
        .field("particle1", &SpaceShipControls::particle1)
        .field("particle2", &SpaceShipControls::particle2)
        .field("speed", &SpaceShipControls::speed);
}

void SpaceShipControls::onFirstFrame() { engineSound_ = object().getComponent<AudioSource>(); }

void SpaceShipControls::onFrame(float dt) {
    thrust_ = VirtualAxes::get().value(gas);
    rb->addForce(transform().forward() * speed * thrust_, ForceMode::Acceleration);
    const bool burning = thrust_ != 0.0f;
    particle1->setEmitting(burning);
    particle2->setEmitting(burning);
    if (!engineSound_) return;
    AudioSource& engine = *engineSound_;
    if (burning) {
        // Asked only while silent, so a held thrust does not call play() on every frame.
        if (!engine.isPlaying()) engine.play();
        engine.setVolume(1);
        return;
    }
    // At 0.02 s a frame, the fade from 1 takes about 50 frames; new thrust during it puts the
    // volume straight back to 1.
    engine.setVolume(engine.volume - dt);
    if (engine.volume <= 0) engine.stop();
}

} // namespace sw
