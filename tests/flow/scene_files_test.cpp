// The front-end scene files: each loads without errors and comes alive the way the flow expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/mission_ui.h"
#include "flow_fixture.h"
#include "platform/anim/animation_assets.h"
#include "platform/core/object.h"
#include "platform/reflect/scene_files.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace sw::test {
namespace {

const std::filesystem::path kAssets = SW_ASSETS_DIR;

// Points the animation assets and the engine's scene list at the real asset directory, so a test
// can load a scene by its bare name.
class FlowScenes : public FlowTest {
protected:
    FlowScenes() {
        AnimationAssets::get().setRoot(kAssets);
        // The library declared below is already built here, since members are initialised before
        // the constructor body runs.
        registerSceneFiles(engine.scenes(), templates, kAssets);
    }
    TemplateLibrary templates{kAssets / "templates"};
};

TEST_F(FlowScenes, EachFileLoadsWithoutErrors) {
    for (const char* name : {"Splash", "MainMenu", "LoadingScene", "GamePlay"}) {
        SCOPED_TRACE(name);
        const std::string file = std::string("assets/scenes/") + name + ".yaml";
        // The file is read from its place on disk but reported under the shorter project path, so
        // load errors do not depend on where the assets lie.
        SceneLoad load = loadSceneFile(kAssets / "scenes" / (std::string(name) + ".yaml"), file, templates);
        EXPECT_NE(load.scene, nullptr) << load.report();
    }
}

// Scene data the flow cannot run without is refused when the scene is read, with its place, not
// met by a crash at the level that needs it.
TEST_F(FlowScenes, AGamePlaySceneWithABriefingTooFewIsRefused) {
    std::ifstream in(kAssets / "scenes" / "GamePlay.yaml");
    std::stringstream text;
    text << in.rdbuf();
    std::string scene = text.str();
    // Matches the item by its indent and opening words; the assertion below stops the test if that
    // text is reworded, before erase is given npos.
    const std::size_t last = scene.find("        - \"The last big job!");
    ASSERT_NE(last, std::string::npos);
    // Takes the whole line with its newline, so the list is one item shorter and no blank line is
    // left.
    scene.erase(last, scene.find('\n', last) + 1 - last);
    const std::size_t missions = scene.find("missions:");
    const int line = static_cast<int>(std::count(scene.begin(), scene.begin() + static_cast<std::ptrdiff_t>(missions), '\n')) + 2;
    SceneLoad load = loadSceneText(scene, "GamePlay.yaml", templates);
    EXPECT_EQ(load.scene, nullptr);
    ASSERT_EQ(load.errors.size(), 1u) << load.report();
    EXPECT_EQ(load.errors[0].text(), "GamePlay.yaml:" + std::to_string(line) + ":9: /GamePlayCanvas: MissionUI.missions: needs at least 10 items, found 9");
}

TEST_F(FlowScenes, EveryLevelButtonStartsItsOwnLevel) {
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    for (int level = 1; level <= 10; ++level) {
        Object* o = world().findPath("/MenuCanvas/panelLevel/Level" + std::to_string(level));
        ASSERT_NE(o, nullptr) << level;
        const Button* button = o->getComponent<Button>();
        ASSERT_EQ(button->onClick.size(), 1u);
        EXPECT_EQ(button->onClick[0].method, "btnSelectLevel");
        EXPECT_EQ(button->onClick[0].argument, level);
        EXPECT_NE(o->child(0).findChild("lock"), nullptr) << "the lock badge sits under the first child";
    }
}

TEST_F(FlowScenes, TheGamePlayShellStartsTheStoredLevelWithItsBriefing) {
    prefs().setLevel(3);
    ASSERT_TRUE(engine.loadSceneNow("GamePlay"));
    runFrames(1);
    const LevelManager& levels = *world().findFirst<LevelManager>();
    ASSERT_EQ(levels.Levels.size(), 10u);
    ASSERT_EQ(levels.playerSpawns.size(), 10u);
    // The stored level counts from 1 and the arrays from 0, so level 3 must switch on index 2
    // alone and show briefing 2.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(levels.Levels[static_cast<std::size_t>(i)]->activeSelf(), i == 2) << i;
    EXPECT_EQ(logLines().back(), "level 3");
    const MissionUI& briefing = *world().findFirst<MissionUI>();
    ASSERT_EQ(briefing.missions.size(), 10u);
    for (const std::string& mission : briefing.missions) EXPECT_FALSE(mission.empty());
    EXPECT_TRUE(briefing.panelMission->activeInHierarchy());
    EXPECT_EQ(briefing.txtMission->text, briefing.missions[2]);
    EXPECT_NE(GameManager::instance.get(), nullptr);
    EXPECT_FALSE(world().findPath("/GamePlayCanvas/pnPleaseWait")->activeSelf());
}

TEST_F(FlowScenes, TheCheckOfEverySceneFilePasses) {
    std::ostringstream out;
    EXPECT_EQ(checkSceneFiles(kAssets, out), 0) << out.str();
}

} // namespace
} // namespace sw::test
