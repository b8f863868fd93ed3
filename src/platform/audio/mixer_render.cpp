// The device side of the mixer. The game clock owns every position; the device can't follow it
// sample by sample (it asks for a buffer whenever the sound card needs one, while the game moves in
// frame-sized jumps), so each voice keeps a device cursor that runs on by itself and is pulled back
// to the game position only when the two drift apart. Gains glide instead of jumping, so starts,
// stops, volume changes and the global pause never click.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/mixer_core.h"

namespace sw::audio::detail {

namespace {

constexpr float kGainStep = 1.0f / 128; // a full glide takes about 3 ms
constexpr double kMaxDriftFrames = 0.15 * Clip::kSampleRate;

float glide(float gain, float target) {
    return gain < target ? std::min(gain + kGainStep, target) : std::max(gain - kGainStep, target);
}

void followGameClock(Voice& voice, bool loop) {
    const auto length = static_cast<double>(voice.frames());
    double drift = voice.deviceFrame - voice.frame;
    if (loop && std::abs(drift) > length / 2) drift -= std::copysign(length, drift);
    if (std::abs(drift) > kMaxDriftFrames * voice.rate) voice.deviceFrame = std::floor(voice.frame);
}

// Mixes `voice` into `stereo` from its device cursor. A held voice (global pause) glides to
// silence and then keeps its place; any other voice moves on even at gain 0.
void mixVoice(Voice& voice, bool loop, bool held, float target, std::span<float> stereo) {
    const std::size_t length = voice.frames();
    const bool stereoVoice = voice.channels() == 2;
    if (held) target = 0;
    for (std::size_t f = 0; 2 * f < stereo.size(); ++f) {
        if (held && voice.deviceGain == 0) return;
        auto at = static_cast<std::size_t>(voice.deviceFrame);
        if (at >= length) {
            if (!loop) return;
            voice.deviceFrame = std::fmod(voice.deviceFrame, static_cast<double>(length));
            at = static_cast<std::size_t>(voice.deviceFrame);
        }
        voice.deviceGain = glide(voice.deviceGain, target);
        const float left = voice.sample(at, 0);
        const float right = stereoVoice ? voice.sample(at, 1) : left;
        stereo[2 * f] += voice.deviceGain * left;
        stereo[2 * f + 1] += voice.deviceGain * right;
        voice.deviceFrame += voice.rate;
    }
}

bool finished(const Voice& voice) {
    return voice.deviceFrame >= static_cast<double>(voice.frames());
}

// Below 0.8 the mix passes untouched; above, it bends smoothly towards 0.98, so many loud sources
// at once sound full rather than broken.
float softLimit(float x) {
    constexpr float knee = 0.8f, ceiling = 0.98f;
    const float size = std::abs(x);
    if (size <= knee) return x;
    return std::copysign(knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee)), x);
}

} // namespace

void MixerCore::render(std::span<float> stereo) {
    assert(stereo.size() % 2 == 0 && "stereo buffers hold whole frames");
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [id, source] : sources_) {
            const float bus = busGain(source.bus);
            if (source.main) {
                followGameClock(*source.main, source.loop);
                mixVoice(*source.main, source.loop, paused_, bus * source.volume, stereo);
            }
            for (Voice& shot : source.oneShots) {
                followGameClock(shot, false);
                mixVoice(shot, false, paused_, bus * source.volume * shot.scale, stereo);
            }
        }
        for (Release& r : releases_) mixVoice(r.voice, false, false, busGain(r.bus) * r.gain, stereo);
        std::erase_if(releases_, [](const Release& r) {
            return finished(r.voice) || (r.gain == 0 && r.voice.deviceGain == 0);
        });
    }
    for (float& x : stereo) x = softLimit(x);
}

} // namespace sw::audio::detail
