#include "platform/audio/speech_player.h"


namespace sw::audio {

SpeechPlayer::SpeechPlayer(Mixer& mixer, std::filesystem::path folder)
    : mixer_(mixer), folder_(std::move(folder)), source_(mixer_.createSource()) {
    source_.setBus(Bus::Voice);
}

std::vector<std::string> SpeechPlayer::names() const { return oggNames(folder_); }

bool SpeechPlayer::say(const std::vector<std::string>& lines, std::string& error) {
    std::deque<Line> opened;
    for (const std::string& name : lines) {
        std::unique_ptr<OggStream> stream = OggStream::open(folder_ / (name + ".ogg"), error);
        if (!stream) return false;
        opened.push_back({name, std::move(stream)});
    }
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
