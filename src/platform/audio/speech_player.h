#pragma once
// Spoken lines, one at a time on the voice bus (the music makes room for it), from a folder per
// language of Ogg Vorbis files named by line: "en/briefing-level-1.ogg" says the line
// "briefing-level-1" in English. Saying
// a line cuts off the one before, since the text it went with has gone; lines given together are
// said one after another, as one sentence.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/core/subsystem.h"

namespace sw::audio {

class SpeechPlayer : public Subsystem {
public:
    // The lines are in `root`/LANGUAGE/; `language` is the one spoken until another is chosen.
    SpeechPlayer(Mixer& mixer, std::filesystem::path root, std::string language = "en");

    // The lines there are in the language spoken: its .ogg files, by name without the extension.
    std::vector<std::string> names() const;
    // Lines said from now on are in `language`; a language without its lines says nothing.
    void useLanguage(const std::string& language);

    // Says `lines` in turn, at once. False, with `error` naming the file, when one can't be
    // played; then nothing is said and what was being said goes on. In a language that has no
    // lines at all, nothing is said, and that is no error.
    bool say(const std::vector<std::string>& lines, std::string& error);
    void stop();
    // The line being said; "" when none.
    const std::string& saying() const { return saying_; }
    // Every line started in this run, in turn: what a scenario's "expect said" looks through.
    const std::vector<std::string>& said() const { return said_; }

    void advancePlayback(Engine&, float, float) override { advance(); }
    // Starts the next line of a sentence once the one before has ended.
    void advance();

private:
    struct Line {
        std::string name;
        std::unique_ptr<OggStream> stream;
    };
    void start(Line line);

    std::filesystem::path root_;
    std::filesystem::path folder_;
    Source source_;
    std::deque<Line> next_;
    std::string saying_;
    std::vector<std::string> said_;
};

} // namespace sw::audio
