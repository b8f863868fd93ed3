#pragma once
// Animators and clip players in the frame: the app adds one of these to the engine, and they
// advance in the playback stage in scaled time (a time scale of 0 holds them).
#include "platform/core/subsystem.h"

namespace sw {

class AnimationSystem : public Subsystem {
public:
    void advancePlayback(Engine& engine, float dt, float unscaledDt) override;
};

} // namespace sw
