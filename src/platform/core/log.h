#pragma once
// The game's log: plain lines, no levels or prefixes. Lines go to standard output or a file, and
// are always kept in memory so that tests and scenario `expect log` steps can read them back.
// An entry is always one line: text with line breaks in it becomes one line per part, so that a
// reader of the log (a person, grep, `expect log`) never meets half an entry.
// The engine's own notes (what it set up, what it lacks) are not the game's lines: they go to
// standard error and are kept apart, so the game's log holds only what the game wrote.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

class Log {
public:
    static Log& get();

    void write(std::string_view text);
    // Lines written since the last clear, in order.
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view line) const;
    void clear() {
        lines_.clear();
        notes_.clear();
    }

    // An engine note, one line per line of text, to standard error (nowhere after toNowhere).
    void note(std::string_view text);
    const std::vector<std::string>& notes() const { return notes_; }

    // Where lines are echoed: standard output (the default), a file, or nowhere (tests, which
    // also silences the notes).
    bool toFile(const std::string& path);
    void toStdout();
    void toNowhere();
    void flush();

private:
    Log();
    ~Log();
    std::vector<std::string> lines_;
    std::vector<std::string> notes_;
    std::FILE* out_ = nullptr;
    std::FILE* notesOut_ = nullptr;
    bool ownsOut_ = false;
};

inline void log(std::string_view line) { Log::get().write(line); }
inline void note(std::string_view line) { Log::get().note(line); }

// Numbers in their shortest plain decimal form: 2, 0.5, -3.25, never 2.000000 or 1e-05.
std::string num(double value);
std::string num(float value);
std::string num(std::int64_t value);
inline std::string num(int value) { return num(static_cast<std::int64_t>(value)); }

} // namespace sw
