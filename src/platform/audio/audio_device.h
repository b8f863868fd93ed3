#pragma once
// Where the mix goes. A device only listens to the mixer, so the choice of device never changes
// what the game observes: a headless run uses the silent one and gets the same state as a run
// with speakers.
#include <memory>
#include <string>

#include "platform/audio/mixer.h"

namespace sw::audio {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool audible() const = 0;
    virtual std::string description() const = 0;
};

// Used headless, and when there is no sound device to open.
class SilentDevice final : public AudioDevice {
public:
    bool audible() const override { return false; }
    std::string description() const override { return "silent"; }
};

enum class AudioOutput { Silent, Speakers };

// Speakers when asked for and available; otherwise silent, saying in the log why there is no sound.
std::unique_ptr<AudioDevice> openAudioDevice(Mixer& mixer, AudioOutput output);

} // namespace sw::audio
