/*
 * Splits text into lines, keeps each in memory and echoes it to the current output; notes go the
 * same way to a list and stream of their own. Redirecting changes only the echo, so earlier and
 * later lines stay searchable. The number formatters below give plain decimal text without
 * exponents.
 */
#include "platform/core/log.h"

#include <charconv>
#include <cmath>

namespace sw {

Log& Log::get() {
    static Log instance;
    return instance;
}

Log::Log() : out_(stdout), notesOut_(stderr) {}
Log::~Log() {
    // Standard output is borrowed; only a file opened by toFile is closed.
    if (ownsOut_) std::fclose(out_);
}

namespace {
// Calls `each` with every line of the text; a break at the very end starts no empty line.
template <class Each>
void eachLine(std::string_view text, Each each) {
    // "a\r\n\nb\n" gives "a", an empty line and "b". Empty text still gives one empty line.
    for (;;) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        each(line);
        if (nl == std::string_view::npos || nl + 1 == text.size()) return;
        text.remove_prefix(nl + 1);
    }
}

void echo(std::FILE* out, std::string_view line) {
    if (!out) return;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
}
} // namespace

void Log::write(std::string_view text) {
    eachLine(text, [this](std::string_view line) {
        lines_.emplace_back(line);
        echo(out_, line);
    });
    // Lines are few; each reaches the file at once, so a killed run keeps every line.
    if (out_ && ownsOut_) std::fflush(out_);
}

void Log::note(std::string_view text) {
    eachLine(text, [this](std::string_view line) {
        notes_.emplace_back(line);
        echo(notesOut_, line);
    });
}

bool Log::contains(std::string_view line) const {
    // Matches whole lines, not parts of them, and doesn't look at notes.
    for (const auto& l : lines_)
        if (l == line) return true;
    return false;
}

bool Log::toFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    // The old output is closed only after the new file opens, so a failure leaves logging as it
    // was.
    if (!f) return false;
    if (ownsOut_) std::fclose(out_);
    out_ = f;
    notesOut_ = stderr;
    ownsOut_ = true;
    return true;
}

void Log::toStdout() {
    if (ownsOut_) std::fclose(out_);
    out_ = stdout;
    notesOut_ = stderr;
    ownsOut_ = false;
}

void Log::toNowhere() {
    if (ownsOut_) std::fclose(out_);
    out_ = nullptr;
    notesOut_ = nullptr;
    ownsOut_ = false;
}

void Log::flush() {
    if (out_) std::fflush(out_);
}

namespace {
// Kept generic so that a float is shortened as a float: 0.1f gives "0.1", where widening it to
// double first would give "0.10000000149011612".
template <class F>
std::string shortestPlain(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";   // also -0
    // Fixed notation writes out every place: the largest double has 309 digits before the point,
    // and the tiniest run past 320 characters.
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}
} // namespace

std::string num(double value) { return shortestPlain(value); }
std::string num(float value) { return shortestPlain(value); }
std::string num(std::int64_t value) { return std::to_string(value); }

} // namespace sw
