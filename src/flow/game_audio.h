#pragma once
// The mixer and the clip library the screens play through. The program hands over its own at
// start-up; without them (tests that don't listen) clicks play nowhere and the global pause
// changes nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/mixer.h"

namespace sw {

namespace audio {
class ClipLibrary;
class MusicPlayer;
class SpeechPlayer;
}

class GameAudio {
public:
    // Each must outlive its use; nullptr hands them back.
    static void use(audio::Mixer* mixer, const audio::ClipLibrary* clips, audio::MusicPlayer* music = nullptr,
                    audio::SpeechPlayer* speech = nullptr);

    // The global audio pause: every sound holds where it is.
    static void setPaused(bool paused);
    static bool paused();
    // The player's volume of a group of sounds; nothing without a mixer.
    static void setBusVolume(audio::Bus bus, float volume);

    // Cross-fades to the piece of music `name` ("" for none); nothing without a music player. A
    // piece that can't be played leaves the music as it was, with a note saying why.
    static void playMusic(const std::string& name);
    // Says the spoken lines in turn, cutting off any line being said; nothing without a speech
    // player. Lines that can't be played say nothing, with a note saying why.
    static void say(const std::vector<std::string>& lines);
    // Lines are said from now on in `language`, the one the texts are shown in: the settings
    // tell it when the shown language changes, and a speech player handed over starts in it.
    static void speakIn(const std::string& language);
    static void stopSaying();
    // The line being said, "" when none (also without a speech player).
    static std::string saying();

    // A new sound source, or an empty one when there is no mixer.
    static audio::Source createSource();
    // The clip of that name; none when there is no library. A name the library lacks is a broken
    // scene, said by the library.
    static audio::ClipPtr clip(std::string_view name);
};

// A behaviour's own sound source. Copying the behaviour (a template instance) gives the copy no
// source of its own yet: sources are made when a behaviour starts.
class OwnSource {
public:
    OwnSource() = default;
    OwnSource(const OwnSource&) {}
    OwnSource& operator=(const OwnSource&) { return *this; }

    void create() { source_ = GameAudio::createSource(); }
    // Plays the clip from the start; without a mixer or a clip, nothing plays.
    void play(audio::ClipPtr clip);
    bool isPlaying() const { return source_.valid() && source_.isPlaying(); }
    audio::ClipPtr clip() const { return source_.valid() ? source_.clip() : nullptr; }

private:
    audio::Source source_;
};

} // namespace sw
