/*
 * Turns a choice of piece and the passing of time into source volumes. play() only changes roles:
 * the new piece becomes current_ at volume 0 and the old one joins fadingOut_. What is heard
 * changes in advance(), which sets each source to its own fade times the shared duck_.
 */
#include "platform/audio/music_player.h"

#include <algorithm>
#include <cassert>

namespace sw::audio {

namespace {
// Stops exactly on the target, never past it, which lets advance() test for a finished fade with
// == 0.
float towards(float value, float target, double step) {
    const auto s = static_cast<float>(step);
    return value < target ? std::min(value + s, target) : std::max(value - s, target);
}
} // namespace

MusicPlayer::MusicPlayer(Mixer& mixer, std::filesystem::path folder) : mixer_(mixer), folder_(std::move(folder)) {}

std::vector<std::string> MusicPlayer::names() const { return oggNames(folder_); }

const std::string& MusicPlayer::playing() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

float MusicPlayer::volume() const { return current_ ? current_->fade * duck_ : 0.0f; }

bool MusicPlayer::play(const std::string& name, std::string& error) {
    if (name == playing()) return true;
    std::optional<Piece> next;
    if (!name.empty()) {
        std::unique_ptr<OggStream> stream = OggStream::open(folder_ / (name + ".ogg"), error);
        if (!stream) return false;
        next = Piece{name, mixer_.createSource(), 0};
        next->source.setBus(Bus::Music);
        next->source.setLoop(true);
        next->source.setVolume(0);
        next->source.playStream(std::move(stream));
    }
    // It leaves from its present fade: a piece replaced at 0.5 is gone after 1 s, not 2.
    if (current_) fadingOut_.push_back(std::move(*current_));
    current_ = std::move(next);
    return true;
}

void MusicPlayer::advance(double seconds) {
    assert(seconds >= 0);
    const bool speaking = mixer_.busPlaying(Bus::Voice);
    // The 0.7 between the two levels is spread over the time chosen: 0.05 s lowers duck_ by 0.14
    // but raises it by only about 0.023.
    duck_ = towards(duck_, speaking ? kDuckedLevel : 1.0f,
                    seconds * (1 - kDuckedLevel) / (speaking ? kDuckSeconds : kRecoverSeconds));
    const double fadeStep = seconds / kCrossFadeSeconds;
    if (current_) {
        current_->fade = towards(current_->fade, 1, fadeStep);
        current_->source.setVolume(current_->fade * duck_);
    }
    for (Piece& piece : fadingOut_) {
        piece.fade = towards(piece.fade, 0, fadeStep);
        piece.source.setVolume(piece.fade * duck_);
    }
    std::erase_if(fadingOut_, [](const Piece& piece) { return piece.fade == 0; });
}

} // namespace sw::audio
