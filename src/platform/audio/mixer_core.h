#pragma once
// The mixer's shared state. The game thread changes it through Source and Mixer and advances it
// by the game clock; the device thread only reads it to make sound, apart from its own cursors.
// One mutex guards everything: each game-thread call holds it briefly, and a device callback
// holds it while it mixes one buffer, so a source can never vanish halfway through a mix.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/ogg_stream.h"

namespace sw::audio::detail {

using SourceId = std::uint32_t;

struct Voice {
    ClipPtr clip;
    StreamPtr stream; // instead of a clip: decoded as the speakers reach it, on the device thread
    float scale = 1;  // a one-shot's own volume; 1 for a source's clip
    double frame = 0; // position on the game clock, in frames
    double rate = 1;  // clip frames per frame of time: the source's pitch
    // Where the speakers are in this voice and the gain they last used. Only render() changes
    // these, and nothing the game can observe depends on them.
    double deviceFrame = 0;
    float deviceGain = 0;

    std::size_t frames() const { return clip ? clip->frames() : stream->frames(); }
    int channels() const { return clip ? clip->channels() : stream->channels(); }
    // Device thread only: a stream decodes as it is read.
    float sample(std::size_t at, int channel) { return clip ? clip->sample(at, channel) : stream->sample(at, channel); }
};

struct SourceState {
    ClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    Bus bus = Bus::Effects;
    std::optional<Voice> main;
    std::vector<Voice> oneShots;
};

class MixerCore {
public:
    SourceId create();
    void destroy(SourceId id);

    void setClip(SourceId id, ClipPtr clip);
    ClipPtr clip(SourceId id) const;
    void play(SourceId id);
    void playOneShot(SourceId id, ClipPtr clip, float scale);
    void playStream(SourceId id, StreamPtr stream);
    void stop(SourceId id);
    void setVolume(SourceId id, float volume);
    float volume(SourceId id) const;
    void setPitch(SourceId id, float pitch);
    float pitch(SourceId id) const;
    void setLoop(SourceId id, bool loop);
    bool loop(SourceId id) const;
    void setBus(SourceId id, Bus bus);
    Bus bus(SourceId id) const;
    bool isPlaying(SourceId id) const;
    double time(SourceId id) const;

    void advance(double seconds);
    void setPaused(bool paused);
    bool paused() const;
    void setBusVolume(Bus bus, float volume);
    float busVolume(Bus bus) const;
    // Whether any source on the bus plays: counted as voices start and end, so the question
    // (asked every frame by the music, which makes room for a spoken line) scans nothing and
    // takes no lock. The game thread alone changes the count, through the calls above.
    bool busPlaying(Bus bus) const { return busVoices_[static_cast<std::size_t>(bus)] > 0; }

    // Device thread: adds what is playing into `stereo` (interleaved left, right), which it clears
    // first. Follows the game clock loosely: see mixer_render.cpp.
    void render(std::span<float> stereo);

private:
    // A voice the game no longer plays, still sounding on the device for a moment: stopped
    // voices fade out quickly instead of clicking, voices that reached their end play it out.
    struct Release {
        Voice voice;
        float gain; // gain it fades to, before its bus's volume
        Bus bus;
    };
    static constexpr std::size_t kMaxReleases = 32; // bounds the list when no device drains it

    SourceState& state(SourceId id);
    const SourceState& state(SourceId id) const;
    void release(Voice&& voice, float gain, Bus bus);
    float busGain(Bus bus) const { return busVolumes_[static_cast<std::size_t>(bus)]; }
    void stopVoices(SourceState& source);
    // Runs `change` on a source, keeping the count of voices on each bus right across it.
    template <class Change>
    void changeVoices(SourceState& source, Change&& change);

    mutable std::mutex mutex_;
    std::map<SourceId, SourceState> sources_;
    SourceId nextId_ = 1;
    bool paused_ = false;
    float busVolumes_[kBusCount] = {1, 1, 1}; // by Bus
    std::size_t busVoices_[kBusCount] = {0, 0, 0}; // voices playing, by Bus
    std::vector<Release> releases_;
};

} // namespace sw::audio::detail
