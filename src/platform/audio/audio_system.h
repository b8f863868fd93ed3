#pragma once
// Sound in the frame: the mixer moves on by each frame's unscaled time in the playback stage, so
// sounds go on under a time scale of 0 (the game's pause holds them with the mixer's own pause).
// The running system is where audio sources find the mixer and the clips by name.
#include "platform/audio/clip_library.h"
#include "platform/audio/mixer.h"
#include "platform/core/subsystem.h"

namespace sw::audio {

class AudioSystem : public Subsystem {
public:
    AudioSystem(Mixer& mixer, const ClipLibrary& clips);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The running one, or nullptr (tests that don't listen).
    static AudioSystem* current();

    Mixer& mixer() { return mixer_; }
    const ClipLibrary& clips() const { return clips_; }

    void advancePlayback(Engine&, float, float unscaledDt) override { mixer_.advance(unscaledDt); }

private:
    Mixer& mixer_;
    const ClipLibrary& clips_;
};

} // namespace sw::audio
