/*
 * Plays a sentence as a queue of opened streams through one source. say() opens all of them before
 * touching what is being said, then clears the old speech and starts the first; each later
 * advance() checks whether the source has ended and starts the next.
 */
#include "platform/audio/speech_player.h"

#include <system_error>


namespace sw::audio {

// folder_ is built from root_, so root_ must stay declared before it in the class.
SpeechPlayer::SpeechPlayer(Mixer& mixer, std::filesystem::path root, std::string language)
    : root_(std::move(root)), folder_(root_ / language), source_(mixer.createSource()) {
    source_.setBus(Bus::Voice);
}

void SpeechPlayer::useLanguage(const std::string& language) { folder_ = root_ / language; }

std::vector<std::string> SpeechPlayer::names() const { return oggNames(folder_); }

bool SpeechPlayer::say(const std::vector<std::string>& lines, std::string& error) {
    std::error_code noFolder;
    if (!std::filesystem::is_directory(folder_, noFolder)) {
        stop(); // a language with no lines yet: the text shows, unspoken
        return true;
    }
    std::deque<Line> opened;
    for (const std::string& name : lines) {
        std::unique_ptr<OggStream> stream = OggStream::open(folder_ / (name + ".ogg"), error);
        if (!stream) return false;
        opened.push_back({name, std::move(stream)});
    }
    // advance() returns while source_ still plays, so the old line has to stop before the new one
    // can start.
    stop();
    next_ = std::move(opened);
    advance();
    return true;
}

void SpeechPlayer::stop() {
    source_.stop();
    next_.clear();
    saying_.clear();
}

void SpeechPlayer::start(Line line) {
    saying_ = std::move(line.name);
    said_.push_back(saying_);
    source_.playStream(std::move(line.stream));
}

void SpeechPlayer::advance() {
    if (source_.isPlaying()) return;
    saying_.clear();
    if (next_.empty()) return;
    Line line = std::move(next_.front());
    next_.pop_front();
    start(std::move(line));
}

} // namespace sw::audio
