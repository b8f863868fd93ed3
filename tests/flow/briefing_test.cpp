// The mission briefing and its overlays.
#include <gtest/gtest.h>

#include "flow/mission_ui.h"
#include "flow_fixture.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"

namespace sw::test {
namespace {

// Builds a small GamePlay scene in code, with the briefing, its panel and three overlays on one
// canvas, and checks what is visible as the briefing opens and closes. start() stores the level
// before it loads the scene, because the briefing picks its text and picture by that level. The
// tests then call the button methods directly and look the objects up by name.
class Briefing : public FlowTest {
protected:
    void start(int level, bool overlaysShown) {
        prefs().setLevel(level);
        engine.scenes().add("GamePlay", [=](std::string&) {
            auto scene = std::make_unique<Scene>("GamePlay");
            Object& canvas = scene->createRoot("Canvas");
            auto& briefing = canvas.addComponent<MissionUI>();
            Object& panel = canvas.addChild("panelMission");
            // Hidden at first, so a test that finds the panel shown knows the briefing opened it.
            panel.setActive(false);
            briefing.panelMission = &panel;
            briefing.txtMission = &panel.addChild("txtMission").addComponent<Text>();
            briefing.imgMission = &panel.addChild("imgMission").addComponent<RawImage>();
            // Levels count from 1 and the lists from 0: level 4 finds "Mission 4" and "goal-4" at
            // index 3.
            for (int i = 1; i <= 10; ++i) {
                briefing.missions.push_back("Mission " + std::to_string(i));
                briefing.pictures.push_back({"goal-" + std::to_string(i)});
            }
            auto overlay = [&](const char* name) -> Object* {
                Object& o = canvas.addChild(name);
                o.setActive(overlaysShown);
                return &o;
            };
            briefing.Bricks = overlay("Bricks");
            briefing.DigArea = overlay("DigArea");
            briefing.pipes = overlay("Pipes");
            return scene;
        });
        ASSERT_TRUE(engine.loadSceneNow("GamePlay"));
        runFrames(1);
    }
    MissionUI& briefing() { return *world().findFirst<MissionUI>(); }
    bool shown(const char* name) { return world().find(name)->activeSelf(); }
};

TEST_F(Briefing, OpensWithTheLevelsTextAndPicture) {
    start(4, true);
    EXPECT_TRUE(shown("panelMission"));
    EXPECT_EQ(world().find("txtMission")->getComponent<Text>()->text, "Mission 4");
    EXPECT_EQ(world().find("imgMission")->getComponent<RawImage>()->picture.name, "goal-4");
    EXPECT_TRUE(shown("Bricks")) << "the first frame leaves the overlays alone";
}

// The level manager puts such a level right; the briefing, which may come first, shows nothing
// rather than read past its lists.
TEST_F(Briefing, ALevelWithoutABriefingShowsNoTextNorPictureAndSaysSo) {
    // The nearest levels outside 1 to 10; as list positions they would be -1 and 10, one step past
    // either end.
    for (const int level : {0, 11}) {
        SCOPED_TRACE(level);
        // Emptied on each pass, so the exact comparison below sees the line of this level alone.
        Log::get().clear();
        start(level, false);
        EXPECT_TRUE(shown("panelMission"));
        EXPECT_EQ(world().find("txtMission")->getComponent<Text>()->text, "");
        EXPECT_EQ(world().find("imgMission")->getComponent<RawImage>()->picture.name, "");
        EXPECT_EQ(logLines(), std::vector<std::string>{"There is no briefing for level " + std::to_string(level)});
    }
}

TEST_F(Briefing, ReopeningHidesOnlyTheOverlayOfItsOwnLevel) {
    for (const LevelOverlay& c : kLevelOverlays) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Every case begins as a fresh run, so nothing held in memory from the previous level's
        // briefing carries over.
        ClassState::resetAll();
        restart();
        start(c.level, true);
        // The briefing is already open after start(), so it is closed once to make the next call a
        // true reopening. On level 6 that reopening hides Bricks and leaves DigArea and Pipes; on
        // level 1, which has no overlay, all three stay.
        briefing().btnCloseBriefing();
        EXPECT_FALSE(shown("panelMission"));
        briefing().btnOpenBriefing();
        EXPECT_TRUE(shown("panelMission"));
        expectOverlays(c, true, [&](const char* name) { return shown(name); });
        briefing().btnCloseBriefing();
        expectOverlays(c, false, [&](const char* name) { return shown(name); });
    }
}

TEST_F(Briefing, ClosingOnLevelSevenShowsThePipesWhateverTheyWere) {
    start(7, false);
    // All overlays start hidden here, so putting back the earlier state would leave the pipes
    // hidden; closing has to switch them on, and only them.
    briefing().btnCloseBriefing();
    EXPECT_TRUE(shown("Pipes"));
    EXPECT_FALSE(shown("Bricks"));
    EXPECT_FALSE(shown("DigArea"));
}

} // namespace
} // namespace sw::test
