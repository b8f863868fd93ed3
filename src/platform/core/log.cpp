#include "platform/core/log.h"

#include <charconv>
#include <cmath>

namespace sw {

Log& Log::get() {
    static Log instance;
    return instance;
}

Log::Log() : out_(stdout) {}
Log::~Log() {
    if (ownsOut_) std::fclose(out_);
}

void Log::write(std::string_view line) {
    lines_.emplace_back(line);
    if (out_) {
        std::fwrite(line.data(), 1, line.size(), out_);
        std::fputc('\n', out_);
        // Lines are few; each reaches the file at once, so a killed run keeps every line.
        if (ownsOut_) std::fflush(out_);
    }
}

bool Log::contains(std::string_view line) const {
    for (const auto& l : lines_)
        if (l == line) return true;
    return false;
}

bool Log::toFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    if (ownsOut_) std::fclose(out_);
    out_ = f;
    ownsOut_ = true;
    return true;
}

void Log::toStdout() {
    if (ownsOut_) std::fclose(out_);
    out_ = stdout;
    ownsOut_ = false;
}

void Log::toNowhere() {
    if (ownsOut_) std::fclose(out_);
    out_ = nullptr;
    ownsOut_ = false;
}

void Log::flush() {
    if (out_) std::fflush(out_);
}

namespace {
template <class F>
std::string shortestPlain(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";   // also -0
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}
} // namespace

std::string num(double value) { return shortestPlain(value); }
std::string num(float value) { return shortestPlain(value); }
std::string num(std::int64_t value) { return std::to_string(value); }

} // namespace sw
