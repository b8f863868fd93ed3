/*
 * Fills the briefing for the stored level on the first frame, then swaps the panel with that
 * level's mini-game overlay. Closing and opening both offer all three overlays to showOnLevel,
 * which touches only one whose level is being played. The level is read from Preferences at each
 * call and not kept here.
 */
#include "flow/mission_ui.h"

#include <algorithm>

#include "flow/preferences.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"

namespace sw {

SW_REGISTER(MissionUI) {
    type.field("txtMission", &MissionUI::txtMission)
        .field("panelMission", &MissionUI::panelMission)
        .field("missions", &MissionUI::missions)
        .minItems(Preferences::kLevels)
        .translatable()
        .field("imgMission", &MissionUI::imgMission)
        .field("pictures", &MissionUI::pictures)
        .minItems(Preferences::kLevels)
        .field("Bricks", &MissionUI::Bricks)
        .field("DigArea", &MissionUI::DigArea)
        .field("pipes", &MissionUI::pipes);
    type.method("btnCloseBriefing", &MissionUI::btnCloseBriefing).method("btnOpenBriefing", &MissionUI::btnOpenBriefing);
}

namespace {
constexpr int kBricksLevel = 6, kPipesLevel = 7, kDigAreaLevel = 2;

void showOnLevel(const Ref<Object>& overlay, int level, bool show) {
    // An overlay that is already as wanted is left alone, and the level is not even looked up for
    // it.
    if (overlay->activeSelf() != show && Preferences::Instance().Level() == level) overlay->setActive(show);
}
} // namespace

void MissionUI::onFirstFrame() {
    panelMission->setActive(true);
    const int level = Preferences::Instance().Level();
    // Scene files are checked for a briefing and a picture per level; a level set from elsewhere
    // gets neither.
    if (level < 1 || static_cast<std::size_t>(level) > std::min(missions.size(), pictures.size())) {
        log("There is no briefing for level " + num(level));
        // The panel is already open here, so text and picture are emptied rather than left as the
        // scene had them.
        txtMission->text.clear();
        imgMission->picture = {};
        return;
    }
    // The check above uses the shorter list, which makes both lookups valid: with 10 texts and 9
    // pictures, level 10 would be turned away.
    txtMission->text = missions[static_cast<std::size_t>(level - 1)];
    imgMission->picture = pictures[static_cast<std::size_t>(level - 1)];
}

void MissionUI::btnCloseBriefing() {
    showOnLevel(Bricks, kBricksLevel, true);
    showOnLevel(pipes, kPipesLevel, true);
    showOnLevel(DigArea, kDigAreaLevel, true);
    panelMission->setActive(false);
}

void MissionUI::btnOpenBriefing() {
    showOnLevel(Bricks, kBricksLevel, false);
    showOnLevel(pipes, kPipesLevel, false);
    showOnLevel(DigArea, kDigAreaLevel, false);
    panelMission->setActive(true);
}

} // namespace sw
