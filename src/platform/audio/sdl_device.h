#pragma once
// The speakers, through SDL: float32 stereo at 44,100 Hz (SDL converts if the hardware differs).
// SDL calls back on its own audio thread for each buffer; the callback only renders the mix.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace sw::audio {

namespace detail {
class MixerCore;
}

class SdlDevice final : public AudioDevice {
public:
    // Opens the default output device and starts it. Null, with `error` saying why, when SDL has
    // no device to give.
    static std::unique_ptr<SdlDevice> open(Mixer& mixer, std::string& error);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    bool audible() const override { return true; }
    std::string description() const override { return description_; }

    // What has gone out since the device opened: frames sent, and the loudest sample among them.
    std::uint64_t framesSent() const { return framesSent_.load(); }
    float peakSent() const { return peakSent_.load(); }
    // Blocks until `frames` frames in all have gone out (as many as the device asked for since it
    // opened), without polling.
    void waitUntilSent(std::uint64_t frames) const;

private:
    explicit SdlDevice(std::shared_ptr<detail::MixerCore> core);
    static void fill(void* device, std::uint8_t* stream, int bytes);

    std::shared_ptr<detail::MixerCore> core_;
    std::uint32_t deviceId_ = 0;
    std::string description_;
    std::atomic<std::uint64_t> framesSent_{0};
    std::atomic<float> peakSent_{0};
};

} // namespace sw::audio
