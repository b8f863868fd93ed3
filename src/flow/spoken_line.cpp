#include "flow/spoken_line.h"

#include "flow/game_audio.h"
#include "flow/preferences.h"

namespace sw {

SW_REGISTER(SpokenLine) {
    type.field("line", &SpokenLine::line)
        .field("levelLines", &SpokenLine::levelLines)
        .field("sayWhenShown", &SpokenLine::sayWhenShown)
        .method("Say", &SpokenLine::say);
}

std::string SpokenLine::current() const {
    if (levelLines.empty()) return line.name;
    const int level = Preferences::Instance().Level();
    if (level < 1 || static_cast<std::size_t>(level) > levelLines.size()) return "";
    return levelLines[static_cast<std::size_t>(level - 1)].name;
}

void SpokenLine::say() {
    said_ = current();
    if (!said_.empty()) GameAudio::say({said_});
}

void SpokenLine::onEnable() {
    if (sayWhenShown) say();
}

void SpokenLine::onDisable() {
    // The line it said, not the one it would say now: the stored level may have moved on.
    if (!said_.empty() && GameAudio::saying() == said_) GameAudio::stopSaying();
}

} // namespace sw
