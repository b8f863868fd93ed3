#pragma once
// Sound sources and the mixer that plays them. Everything observable (which sources play, where
// they are) moves only with advance(), called once per frame with the frame's unscaled time, so a
// headless run and a run with speakers have exactly the same state. A device only listens in.
//
// All of it is for the game thread, except Mixer::render, which a device calls from its own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/clip.h"
#include "platform/audio/ogg_stream.h"

namespace sw::audio {

namespace detail {
class MixerCore;
}

// The groups of sounds: the player sets the loudness of music and of every other sound (effects,
// the default); spoken lines go on a group of their own, which the music makes room for.
enum class Bus { Effects, Music, Voice };
inline constexpr std::size_t kBusCount = 3;

// A handle to one source: what an audio component holds. Move-only; destroying it removes the
// source (what it was playing stops). It keeps the mixer's state alive, so it is safe to destroy in
// any order with the mixer and devices, and while a device is mixing.
class Source {
public:
    Source() = default; // empty: valid() is false and nothing else may be called
    Source(Source&& other) noexcept;
    Source& operator=(Source&& other) noexcept;
    ~Source();

    bool valid() const { return core_ != nullptr; }

    // Changing the clip stops what play() started; one-shots go on.
    void setClip(ClipPtr clip);
    ClipPtr clip() const;
    // Plays the clip from the start (again, if it was playing). Without a clip it does nothing.
    void play();
    // Plays `clip` once, over whatever this source is already playing, at `volumeScale` (0..1)
    // times the source's volume. Ignores the loop flag.
    void playOneShot(ClipPtr clip, float volumeScale = 1.0f);
    // Plays `stream` from its start in place of the clip (as play() does, so the loop flag holds,
    // and a later play() or setClip() replaces it); one-shots go on. A stream plays only here.
    void playStream(std::unique_ptr<OggStream> stream);
    // Stops the clip and every one-shot.
    void stop();

    void setVolume(float volume); // clamped to 0..1; 0 still counts as playing
    float volume() const;
    // How fast the clip plays (and so how high it sounds), clamped to 0.25..4; 1 as recorded.
    // It changes what plays at once, one-shots too, and time() runs at it.
    void setPitch(float pitch);
    float pitch() const;
    void setLoop(bool loop);
    bool loop() const;
    // The group whose volume scales this source, at once, also while it plays.
    void setBus(Bus bus);
    Bus bus() const;

    // True while the clip or any one-shot plays; a clip that doesn't loop ends at its length.
    // Stays true while the mixer is paused.
    bool isPlaying() const;
    // Seconds into the clip that play() started; 0 when it isn't playing.
    double time() const;

private:
    friend class Mixer;
    Source(std::shared_ptr<detail::MixerCore> core, std::uint32_t id);
    detail::MixerCore& core() const;

    std::shared_ptr<detail::MixerCore> core_;
    std::uint32_t id_ = 0;
};

class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    Source createSource();

    // Moves every playing source on by `seconds` (>= 0) of game time, unless paused.
    void advance(double seconds);
    // The global pause: every source holds where it is and keeps counting as playing.
    void setPaused(bool paused);
    bool paused() const;
    // A group's volume (clamped to 0..1, 1 at start) times each source's own is what is heard.
    void setBusVolume(Bus bus, float volume);
    float busVolume(Bus bus) const;
    // True while any source of the group plays (also while paused).
    bool busPlaying(Bus bus) const;

    // Device thread: fills `stereo` (interleaved left, right, 44,100 frames a second) with the mix.
    // Never changes anything observable.
    void render(std::span<float> stereo);

private:
    friend class SdlDevice; // keeps the state alive for its callback
    std::shared_ptr<detail::MixerCore> core_;
};

} // namespace sw::audio
