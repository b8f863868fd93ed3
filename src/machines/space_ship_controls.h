#pragma once
// A rocket pushed along its own forward direction by an analogue axis: any deflection counts, in
// proportion. The exhausts burn and the engine sounds while there is thrust; once the axis is
// back at exactly 0 they go out and the engine fades away over a second.
#include <string>

#include "platform/core/component.h"

namespace sw {

class RigidBody;
class ParticleSystem;
class AudioSource;

class SpaceShipControls : public Behaviour {
    SW_TYPE(SpaceShipControls, Behaviour)
public:
    std::string gas;
    Ref<RigidBody> rb;
    Ref<ParticleSystem> particle1;
    Ref<ParticleSystem> particle2;
    float speed = 0;

    void onFirstFrame() override;
    void onFrame(float dt) override;

private:
    float thrust_ = 0;
    Ref<AudioSource> engineSound_;
};

} // namespace sw
