#include "machines/engine_sound.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"

namespace sw {

SW_REGISTER(EngineSound) {
    type.field("idle", &EngineSound::idle)
        .field("load", &EngineSound::load)
        .field("axes", &EngineSound::axes)
        .field("idleVolume", &EngineSound::idleVolume)
        .field("loadVolume", &EngineSound::loadVolume)
        .field("revSeconds", &EngineSound::revSeconds);
}

namespace {
// Working hard, the idle thump is mostly drowned by the revving; a little of it stays underneath.
constexpr float kIdleUnderLoad = 0.4f;
// Both clips climb in pitch with the revs, the working one from a little below its recording.
constexpr float kIdlePitchRise = 0.25f, kLoadPitchLow = 0.8f, kLoadPitchRise = 0.3f;
} // namespace

// The sources are set to idle on the next frame.
void EngineSound::onEnable() { revs_ = 0; }

void EngineSound::onDisable() {
    revs_ = 0;
    load->stop();
}

void EngineSound::onFrame(float dt) {
    const VirtualAxes& input = VirtualAxes::get();
    float work = 0;
    for (const std::string& axis : axes) work = std::max(work, std::abs(input.value(axis)));
    const float step = revSeconds > 0 ? dt / revSeconds : 1.0f;
    revs_ = work > revs_ ? std::min(work, revs_ + step) : std::max(work, revs_ - step);
    apply();
}

void EngineSound::apply() {
    idle->setVolume(idleVolume * (1 - (1 - kIdleUnderLoad) * revs_));
    load->setVolume(loadVolume * revs_);
    idle->setPitch(1 + kIdlePitchRise * revs_);
    load->setPitch(kLoadPitchLow + kLoadPitchRise * revs_);
    const bool working = revs_ > 0;
    if (working && !load->isPlaying()) load->play();
    if (!working && load->isPlaying()) load->stop();
}

} // namespace sw
