/*
 * Tries SdlDevice only when speakers are asked for; a null result falls through to SilentDevice,
 * so the caller gets a device either way.
 */
#include "platform/audio/audio_device.h"

#include "platform/audio/sdl_device.h"
#include "platform/core/log.h"

namespace sw::audio {

std::unique_ptr<AudioDevice> openAudioDevice(Mixer& mixer, AudioOutput output) {
    if (output == AudioOutput::Speakers) {
        std::string error;
        if (auto speakers = SdlDevice::open(mixer, error)) return speakers;
        sw::note("No sound device (" + error + "), so the game runs without sound.");
    }
    return std::make_unique<SilentDevice>();
}

} // namespace sw::audio
