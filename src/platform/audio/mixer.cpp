/*
 * Forwards the calls on Source and Mixer to one shared MixerCore, a Source adding the id that
 * names its entry there. Mixer and sources each hold a share of that core, so it goes away with
 * its last holder. What this layer does itself is ownership: one handle owns one id, and giving up
 * the handle destroys the entry.
 */
#include "platform/audio/mixer.h"

#include <cassert>
#include <utility>

#include "platform/audio/mixer_core.h"

namespace sw::audio {

Source::Source(std::shared_ptr<detail::MixerCore> core, std::uint32_t id) : core_(std::move(core)), id_(id) {}

// Moving the pointer leaves the other handle empty, so its destructor won't destroy the source now
// owned here. Ids are handed out from 1, so 0 names no source.
Source::Source(Source&& other) noexcept : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}

// The source held so far is destroyed before the new one is taken over. Without the self check,
// assigning a handle to itself would destroy its own source.
Source& Source::operator=(Source&& other) noexcept {
    if (this != &other) {
        if (core_) core_->destroy(id_);
        core_ = std::move(other.core_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Source::~Source() {
    if (core_) core_->destroy(id_);
}

// Every forwarded call passes through here, so a default-made or moved-from handle must not get
// this far; valid() tells beforehand.
detail::MixerCore& Source::core() const {
    assert(core_ && "empty audio source handle");
    return *core_;
}

void Source::setClip(ClipPtr clip) { core().setClip(id_, std::move(clip)); }
ClipPtr Source::clip() const { return core().clip(id_); }
void Source::play() { core().play(id_); }
void Source::playOneShot(ClipPtr clip, float volumeScale) { core().playOneShot(id_, std::move(clip), volumeScale); }
void Source::playStream(std::unique_ptr<OggStream> stream) { core().playStream(id_, std::move(stream)); }
void Source::stop() { core().stop(id_); }
void Source::setVolume(float volume) { core().setVolume(id_, volume); }
float Source::volume() const { return core().volume(id_); }
void Source::setPitch(float pitch) { core().setPitch(id_, pitch); }
float Source::pitch() const { return core().pitch(id_); }
void Source::setLoop(bool loop) { core().setLoop(id_, loop); }
bool Source::loop() const { return core().loop(id_); }
void Source::setBus(Bus bus) { core().setBus(id_, bus); }
Bus Source::bus() const { return core().bus(id_); }
bool Source::isPlaying() const { return core().isPlaying(id_); }
double Source::time() const { return core().time(id_); }

Mixer::Mixer() : core_(std::make_shared<detail::MixerCore>()) {}
Mixer::~Mixer() = default;

Source Mixer::createSource() { return Source(core_, core_->create()); }
void Mixer::advance(double seconds) { core_->advance(seconds); }
void Mixer::setPaused(bool paused) { core_->setPaused(paused); }
bool Mixer::paused() const { return core_->paused(); }
void Mixer::setBusVolume(Bus bus, float volume) { core_->setBusVolume(bus, volume); }
float Mixer::busVolume(Bus bus) const { return core_->busVolume(bus); }
bool Mixer::busPlaying(Bus bus) const { return core_->busPlaying(bus); }
void Mixer::render(std::span<float> stereo) { core_->render(stereo); }

} // namespace sw::audio
