#include "platform/audio/sdl_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/audio/mixer_core.h"

namespace sw::audio {

namespace {

constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024; // about 23 ms: short enough for a click to feel immediate

#ifdef __EMSCRIPTEN__
// The browser's sound is WebAudio: there is no ALSA to quiet.
void quietAlsa() {}
#else
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, the ALSA library that SDL loads writes eight lines of its own errors to
// standard error before SDL reports the failure, which the game says in one line. ALSA's error
// handler is process-wide, so it is set on the library SDL will use; the library stays loaded.
// A machine without ALSA has nothing to quiet.
void quietAlsa() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto setHandler = reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&ignoreAlsaError);
}
#endif

} // namespace

SdlDevice::SdlDevice(std::shared_ptr<detail::MixerCore> core) : core_(std::move(core)) {}

std::unique_ptr<SdlDevice> SdlDevice::open(Mixer& mixer, std::string& error) {
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlDevice> device(new SdlDevice(mixer.core_));
    SDL_AudioSpec want{};
    want.freq = Clip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlDevice::fill;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    device->deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->deviceId_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->description_ = std::string("SDL ") + SDL_GetCurrentAudioDriver() + ", " +
                           std::to_string(have.freq) + " Hz, " + std::to_string(have.samples) + " frames a buffer";
    SDL_PauseAudioDevice(device->deviceId_, 0);
    return device;
}

SdlDevice::~SdlDevice() {
    if (deviceId_ == 0) return;
    SDL_CloseAudioDevice(deviceId_); // waits for a callback in progress to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlDevice::fill(void* device, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlDevice*>(device);
    const std::span<float> stereo(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    self.core_->render(stereo);
    float peak = self.peakSent_.load(std::memory_order_relaxed);
    for (float x : stereo) peak = std::max(peak, std::abs(x));
    self.peakSent_.store(peak);
    self.framesSent_ += stereo.size() / kChannels;
    self.framesSent_.notify_all();
}

void SdlDevice::waitUntilSent(std::uint64_t frames) const {
    for (std::uint64_t sent = framesSent_.load(); sent < frames; sent = framesSent_.load()) framesSent_.wait(sent);
}

} // namespace sw::audio
