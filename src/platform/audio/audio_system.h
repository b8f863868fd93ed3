#pragma once
// Sound in the frame: the mixer moves on by each frame's unscaled time in the playback stage, so
// sounds go on under a time scale of 0 (the game's pause holds them with the mixer's own pause).
#include "platform/audio/mixer.h"
#include "platform/core/subsystem.h"

namespace sw::audio {

class AudioSystem : public Subsystem {
public:
    explicit AudioSystem(Mixer& mixer) : mixer_(mixer) {}
    void advancePlayback(Engine&, float, float unscaledDt) override { mixer_.advance(unscaledDt); }

private:
    Mixer& mixer_;
};

} // namespace sw::audio
