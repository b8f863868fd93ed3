#pragma once
// Says a line out loud when its text shows, for children who can't read it yet: the briefing, a
// line of the opening talk, a help page, a closing line. The text's speaker button says it again
// (its click calls Say).
#include <vector>

#include "platform/audio/sound_ref.h"
#include "platform/core/component.h"

namespace sw {

class SpokenLine : public Behaviour {
    SW_TYPE(SpokenLine, Behaviour)
public:
    LineRef line;
    // Instead of one line, the line of each level, entry Level - 1 (the briefing's, which shows
    // the level's text).
    std::vector<LineRef> levelLines;
    bool sayWhenShown = true;

    // The line this says now; "" when there is none (a level past the list).
    std::string current() const;
    void say();

    // Its text shows: the line is said. Its text goes: the line stops, if it is still being said.
    void onEnable() override;
    void onDisable() override;

private:
    std::string said_;
};

} // namespace sw
