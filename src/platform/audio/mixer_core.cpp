/*
 * Keeps every source's settings and voices under one mutex and moves the voices on by game time.
 * Playing puts a voice in a source's main slot or its one-shot list; stopping, replacing or
 * finishing moves it to the release list, where the device can still sound it. Each step that
 * adds, drops or rebuses voices goes through changeVoices, which keeps the per-bus counts that
 * busPlaying reads. The private helpers take no lock: the public methods lock once and then call
 * them, as the mutex isn't recursive.
 */
#include "platform/audio/mixer_core.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace sw::audio::detail {

namespace {

using Lock = std::lock_guard<std::mutex>;

// An empty clip never becomes a voice, so advanceVoice can rely on a length above zero when it
// wraps.
bool playable(const ClipPtr& clip) { return clip && clip->frames() > 0; }

// A few octaves either way is as far as a sound stays itself.
float clampPitch(float pitch) {
    // The clamp would let NaN through, since every comparison with it is false.
    assert(!std::isnan(pitch) && "pitch is NaN");
    return std::clamp(pitch, 0.25f, 4.0f);
}

float clampVolume(float volume) {
    assert(!std::isnan(volume) && "volume is NaN");
    return std::clamp(volume, 0.0f, 1.0f);
}

// Moves a voice on by `frames`; false once a voice that doesn't loop has reached its end.
bool advanceVoice(Voice& voice, double frames, bool loop) {
    const auto length = static_cast<double>(voice.frames());
    // The position is in clip frames: a step of 735 frames (1/60 s) at rate 2 moves it by 1470.
    voice.frame += frames * voice.rate;
    if (voice.frame < length) return true;
    if (!loop) return false;
    // The remainder, not a jump to 0, keeps a loop in time: in a clip of 44100 frames, 44000 + 735
    // wraps to 635. It also copes with a step longer than the whole clip.
    voice.frame = std::fmod(voice.frame, length);
    return true;
}

} // namespace

SourceState& MixerCore::state(SourceId id) {
    auto it = sources_.find(id);
    assert(it != sources_.end() && "audio source used after it was destroyed");
    return it->second;
}

const SourceState& MixerCore::state(SourceId id) const {
    // Shares the lookup and its assert with the version above; nothing is changed through the
    // cast.
    return const_cast<MixerCore*>(this)->state(id);
}

namespace {
std::size_t voicesOf(const SourceState& source) { return (source.main ? 1 : 0) + source.oneShots.size(); }
} // namespace

// Takes the source's voices off its bus's count, runs the change, then counts afresh what is
// there. The bus is read again afterwards, so a source with a clip and two one-shots that changes
// bus takes 3 off the old count and adds 3 to the new. The caller holds the mutex.
template <class Change>
void MixerCore::changeVoices(SourceState& source, Change&& change) {
    assert(busVoices_[static_cast<std::size_t>(source.bus)] >= voicesOf(source) && "a bus's voice count lost track");
    busVoices_[static_cast<std::size_t>(source.bus)] -= voicesOf(source);
    change();
    busVoices_[static_cast<std::size_t>(source.bus)] += voicesOf(source);
}

// When the list is full the oldest voice is dropped, its remaining sound with it. The gain leaves
// out the bus's volume.
void MixerCore::release(Voice&& voice, float gain, Bus bus) {
    if (releases_.size() == kMaxReleases) releases_.erase(releases_.begin());
    releases_.push_back({std::move(voice), gain, bus});
}

void MixerCore::stopVoices(SourceState& source) {
    changeVoices(source, [&] {
        if (source.main) release(std::move(*source.main), 0, source.bus);
        // Moving the voice out leaves the optional engaged, so without the reset the source would
        // still count as playing.
        source.main.reset();
        for (Voice& shot : source.oneShots) release(std::move(shot), 0, source.bus);
        source.oneShots.clear();
    });
}

SourceId MixerCore::create() {
    Lock lock(mutex_);
    const SourceId id = nextId_++;
    sources_.emplace(id, SourceState{});
    return id;
}

void MixerCore::destroy(SourceId id) {
    Lock lock(mutex_);
    // Stopping first takes the voices off the bus count and hands them to the release list;
    // erasing alone would leave the count too high.
    stopVoices(state(id));
    sources_.erase(id);
}

void MixerCore::setClip(SourceId id, ClipPtr clip) {
    Lock lock(mutex_);
    SourceState& source = state(id);
    // Setting the clip it already has lets the sound play on.
    if (clip == source.clip) return;
    // A new clip replaces what the source was playing; its one-shots carry on.
    changeVoices(source, [&] {
        if (source.main) release(std::move(*source.main), 0, source.bus);
        source.main.reset();
    });
    source.clip = std::move(clip);
}

ClipPtr MixerCore::clip(SourceId id) const {
    Lock lock(mutex_);
    return state(id).clip;
}

void MixerCore::play(SourceId id) {
    Lock lock(mutex_);
    SourceState& source = state(id);
    changeVoices(source, [&] {
        if (source.main) release(std::move(*source.main), 0, source.bus);
        source.main.reset();
        // A new voice starts at frame 0 with the source's current pitch. With no playable clip the
        // slot stays empty, though the old voice has been stopped.
        if (playable(source.clip)) source.main = Voice{.clip = source.clip, .stream = nullptr, .rate = source.pitch};
    });
}

void MixerCore::playOneShot(SourceId id, ClipPtr clip, float scale) {
    Lock lock(mutex_);
    SourceState& source = state(id);
    if (!playable(clip)) return;
    changeVoices(source, [&] {
        // The scale is fixed here for the life of the shot, while the source's volume is still
        // applied on top of it later.
        source.oneShots.push_back(Voice{.clip = std::move(clip), .stream = nullptr, .scale = clampVolume(scale), .rate = source.pitch});
    });
}

void MixerCore::playStream(SourceId id, StreamPtr stream) {
    Lock lock(mutex_);
    SourceState& source = state(id);
    changeVoices(source, [&] {
        if (source.main) release(std::move(*source.main), 0, source.bus);
        source.main.reset();
        // A null or empty stream just ends what the main slot was playing.
        if (stream && stream->frames() > 0) source.main = Voice{.clip = nullptr, .stream = std::move(stream), .rate = source.pitch};
    });
}

void MixerCore::stop(SourceId id) {
    Lock lock(mutex_);
    stopVoices(state(id));
}

void MixerCore::setVolume(SourceId id, float volume) {
    Lock lock(mutex_);
    state(id).volume = clampVolume(volume);
}

float MixerCore::volume(SourceId id) const {
    Lock lock(mutex_);
    return state(id).volume;
}

void MixerCore::setPitch(SourceId id, float pitch) {
    Lock lock(mutex_);
    SourceState& source = state(id);
    source.pitch = clampPitch(pitch);
    // Voices carry their own copy of the rate, so those already playing need it set as well.
    if (source.main) source.main->rate = source.pitch;
    for (Voice& shot : source.oneShots) shot.rate = source.pitch;
}

float MixerCore::pitch(SourceId id) const {
    Lock lock(mutex_);
    return state(id).pitch;
}

void MixerCore::setLoop(SourceId id, bool loop) {
    Lock lock(mutex_);
    state(id).loop = loop;
}

bool MixerCore::loop(SourceId id) const {
    Lock lock(mutex_);
    return state(id).loop;
}

void MixerCore::setBus(SourceId id, Bus bus) {
    Lock lock(mutex_);
    SourceState& source = state(id);
    // What it plays goes over to the other bus with it.
    changeVoices(source, [&] { source.bus = bus; });
}

Bus MixerCore::bus(SourceId id) const {
    Lock lock(mutex_);
    return state(id).bus;
}

bool MixerCore::isPlaying(SourceId id) const {
    Lock lock(mutex_);
    const SourceState& source = state(id);
    return source.main.has_value() || !source.oneShots.empty();
}

double MixerCore::time(SourceId id) const {
    Lock lock(mutex_);
    const SourceState& source = state(id);
    // The position moves by the rate, so at pitch 2 one second of game time adds two seconds here.
    return source.main ? source.main->frame / Clip::kSampleRate : 0.0;
}

void MixerCore::advance(double seconds) {
    assert(seconds >= 0 && std::isfinite(seconds) && "the game clock only moves forward");
    Lock lock(mutex_);
    // Voices stay in place under a pause, so isPlaying and the bus counts still report them.
    if (paused_) return;
    const double frames = seconds * Clip::kSampleRate;
    // Not a structured binding: the browser build's compiler can't capture one in a lambda.
    for (auto& entry : sources_) {
        SourceState& source = entry.second;
        changeVoices(source, [&] {
            if (source.main && !advanceVoice(*source.main, frames, source.loop)) {
                // A voice that reached its end is released at the volume it had, not at 0 like a
                // stopped one, so the device can play out the rest if it lags behind the game
                // clock.
                release(std::move(*source.main), source.volume, source.bus);
                source.main.reset();
            }
            for (auto shot = source.oneShots.begin(); shot != source.oneShots.end();) {
                // One-shots pass false here, whatever the source's loop flag says.
                if (advanceVoice(*shot, frames, false)) {
                    ++shot;
                    continue;
                }
                release(std::move(*shot), source.volume * shot->scale, source.bus);
                // Erasing gives the next shot's position, so this path must not step on as well.
                shot = source.oneShots.erase(shot);
            }
        });
    }
}

void MixerCore::setPaused(bool paused) {
    Lock lock(mutex_);
    paused_ = paused;
}

bool MixerCore::paused() const {
    Lock lock(mutex_);
    return paused_;
}

void MixerCore::setBusVolume(Bus bus, float volume) {
    Lock lock(mutex_);
    busVolumes_[static_cast<std::size_t>(bus)] = clampVolume(volume);
}

float MixerCore::busVolume(Bus bus) const {
    Lock lock(mutex_);
    return busGain(bus);
}

} // namespace sw::audio::detail
