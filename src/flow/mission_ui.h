#pragma once
// The briefing of the level being played: open when the level starts, closed and reopened by the
// player, with a picture of the level's goal above its text for children who can't read. While it
// is open, the mini-game overlay of levels 6, 7 and 2 steps aside.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/picture_ref.h"

namespace sw {

class Object;
class RawImage;
class Text;

class MissionUI : public Behaviour {
    SW_TYPE(MissionUI, Behaviour)
public:
    void onFirstFrame() override;
    void btnCloseBriefing();
    void btnOpenBriefing();

    Ref<Text> txtMission;
    Ref<Object> panelMission;
    // The briefing of each level, entry 0 for level 1.
    std::vector<std::string> missions;
    // Where the goal's picture is shown, and the picture of each level's goal, entry 0 for level 1.
    Ref<RawImage> imgMission;
    std::vector<PictureRef> pictures;
    // The same overlays the game manager holds.
    Ref<Object> Bricks;
    Ref<Object> DigArea;
    Ref<Object> pipes;
};

} // namespace sw
