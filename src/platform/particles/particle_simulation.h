#pragma once
// Particle systems in the frame: the app adds one of these to the engine, and every enabled
// particle system advances in the playback stage in scaled time (a time scale of 0 holds them).
#include "platform/core/subsystem.h"

namespace sw {

class ParticleSimulation : public Subsystem {
public:
    void advancePlayback(Engine& engine, float dt, float unscaledDt) override;
};

} // namespace sw
