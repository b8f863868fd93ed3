#pragma once
// The game's music: one piece at a time on the music bus, round and round. A new piece
// cross-fades with the one before; the music ducks while anything on the voice bus speaks, so a
// spoken line is always heard over it. It moves on by the unscaled frame time, so the menus and
// the pause panel keep their music, and it holds, like every source, under the global pause.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/core/subsystem.h"

namespace sw::audio {

class MusicPlayer : public Subsystem {
public:
    static constexpr double kCrossFadeSeconds = 2;
    static constexpr float kDuckedLevel = 0.3f;   // of the music's loudness, while a line is spoken
    static constexpr double kDuckSeconds = 0.25;  // down, quick enough not to cover a line's start
    static constexpr double kRecoverSeconds = 1.5; // back up, slowly, so it doesn't pump

    // The pieces are the Ogg Vorbis files of `folder`, by name without ".ogg".
    MusicPlayer(Mixer& mixer, std::filesystem::path folder);

    std::vector<std::string> names() const;

    // Cross-fades to the piece `name`; the piece already playing goes on, "" fades the music out.
    // False, with `error` naming the file, when the piece can't be played (nothing changes then).
    bool play(const std::string& name, std::string& error);
    // The piece playing or fading in; "" when none.
    const std::string& playing() const;

    // Where the music stands, for tests and the debug view: the duck level (1 while no one speaks)
    // and the volume the current piece plays at (0 without one).
    float duck() const { return duck_; }
    float volume() const;

    void advancePlayback(Engine&, float, float unscaledDt) override { advance(unscaledDt); }
    void advance(double seconds);

private:
    struct Piece {
        std::string name;
        Source source;
        float fade = 0;
    };

    Mixer& mixer_;
    std::filesystem::path folder_;
    std::optional<Piece> current_;
    std::vector<Piece> fadingOut_;
    float duck_ = 1;
};

} // namespace sw::audio
