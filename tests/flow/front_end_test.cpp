// The level selection with its locks, and the two loaders.
#include <gtest/gtest.h>

#include "flow/level_selection.h"
#include "flow/loading_scene.h"
#include "flow_fixture.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "recording_kit.h"

namespace sw::test {
namespace {

// Tests the screens between the menu and the game. The level selection is built with ten buttons
// and checked for locks, the stored choice and the way back. The loaders are driven by fixed steps
// of 0.02 s, and the tests count the steps until the engine's scene name changes. Scenes that are
// only destinations are registered empty, so a load can succeed without their content. Saved
// progress must be set before the selection scene loads, as its locks are checked after one frame.
constexpr int kLevels = 10;

std::unique_ptr<Scene> levelSelectionScene(bool multipleLocks) {
    auto scene = std::make_unique<Scene>("MainMenu");
    Object& canvas = scene->createRoot("Canvas");
    Object& menu = canvas.addChild("MainMenu");
    menu.setActive(false);
    Object& panel = canvas.addChild("panelLevel");
    auto& selection = panel.addComponent<LevelSelection>();
    selection.mainMenu = &menu;
    selection.levelSelection = &panel;
    // Left shown on purpose: the selection has to hide it by the end of its first frame.
    selection.pleaseWait = &canvas.addChild("pleaseWait");
    selection.lockSprite = {"lock"};
    selection.multipleLocks = multipleLocks;
    for (int i = 1; i <= kLevels; ++i) {
        Object& button = panel.addChild("Level" + std::to_string(i));
        selection.levels.emplace_back(&button.addComponent<Button>());
        // The lock sits two levels below the button and starts without a picture, so a test can
        // tell whether the selection gave it one.
        button.addChild("Face").addChild("lock").addComponent<Image>();
        // Entry i - 1 belongs to level i, so level 5 finds "lock-5" at index 4.
        selection.multipleLockSprite.push_back({"lock-" + std::to_string(i)});
    }
    return scene;
}

class LevelButtons : public FlowTest {
protected:
    void open(int unlocked, bool multipleLocks = false) {
        prefs().setLevelUnlock(unlocked);
        engine.scenes().add("MainMenu", [=](std::string&) { return levelSelectionScene(multipleLocks); });
        addEmptyScene("LoadingScene");
        ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
        runFrames(1);
    }
    Button& button(int level) { return *world().find("Level" + std::to_string(level))->getComponent<Button>(); }
    // Every button has a child called "lock", so only the full path picks out the one of this
    // level.
    Object& lock(int level) { return *world().findPath("/Canvas/panelLevel/Level" + std::to_string(level) + "/Face/lock"); }
    LevelSelection& selection() { return *world().findFirst<LevelSelection>(); }
};

TEST_F(LevelButtons, LocksAboveTheHighestUnlockedLevel) {
    // With 3 unlocked, buttons 1 to 3 can be pressed and their locks are hidden; 4 to 10 are
    // disabled and show the lock.
    for (int unlocked : {1, 3}) {
        SCOPED_TRACE("unlocked " + std::to_string(unlocked));
        ClassState::resetAll();
        restart();
        open(unlocked);
        EXPECT_FALSE(world().find("pleaseWait")->activeSelf());
        for (int level = 1; level <= kLevels; ++level) {
            const bool open = level <= unlocked;
            EXPECT_EQ(button(level).interactable, open) << level;
            EXPECT_EQ(lock(level).activeSelf(), !open) << level;
            if (!open) {
                EXPECT_EQ(lock(level).getComponent<Image>()->sprite.name, "lock") << level;
            }
        }
    }
}

TEST_F(LevelButtons, EachLockedButtonCanHaveItsOwnLockPicture) {
    open(2, true);
    EXPECT_EQ(lock(5).getComponent<Image>()->sprite.name, "lock-5");
    EXPECT_EQ(lock(10).getComponent<Image>()->sprite.name, "lock-10");
    EXPECT_TRUE(lock(2).getComponent<Image>()->sprite.empty()) << "open buttons keep theirs";
}

TEST_F(LevelButtons, ALevelButtonStoresItsLevelAndLoadsTheLoadingScene) {
    open(4);
    selection().btnSelectLevel(4);
    // Read through a new store, so the level must have been saved by the press itself, before the
    // next scene needs it.
    EXPECT_EQ(PrefsStore(dataDir).getInt("level", 0), 4);
    EXPECT_TRUE(AppService::get().activityIndicatorShown());
    runFrames(1);
    EXPECT_EQ(engine.sceneName(), "LoadingScene");
}

TEST_F(LevelButtons, BackReturnsToTheMainMenu) {
    open(1);
    selection().btn_back();
    EXPECT_TRUE(world().find("MainMenu")->activeSelf());
    EXPECT_FALSE(world().find("panelLevel")->activeSelf());
}

// A slider the way the scene files set them up: 0 to `max`, empty.
Slider& addSlider(Object& o, float max) {
    auto& slider = o.addComponent<Slider>();
    slider.setRange(0, max);
    return slider;
}

class Loaders : public FlowTest {
protected:
    // Both destinations exist from the start; a test that needs its own GamePlay adds it again
    // under the same name before loading.
    Loaders() {
        addEmptyScene("GamePlay");
        addEmptyScene("MainMenu");
    }
    void openLoadingScene(float sliderMax, bool withKit = true) {
        engine.scenes().add("LoadingScene", [=](std::string&) {
            auto scene = std::make_unique<Scene>("LoadingScene");
            if (withKit) scene->createRoot("QuenzoSdk").addComponent<RecordingKit>();
            Object& canvas = scene->createRoot("Canvas");
            auto& loader = canvas.addComponent<LoadingScene>();
            loader.loading = &addSlider(canvas.addChild("Slider"), sliderMax);
            Object& failed = canvas.addChild("LoadFailed");
            failed.setActive(false);
            loader.loadFailed = &failed;
            return scene;
        });
        ASSERT_TRUE(engine.loadSceneNow("LoadingScene"));
    }
    // Runs one physics step per frame until the scene changes or `limit` steps have run.
    int stepsUntilTheSceneChanges(int limit) {
        // The scene is recognised by name, so a load that fails leaves the name alone and the
        // count runs on to the limit, giving -1. Otherwise the result is the number of the step,
        // from 1, on which the change happened.
        const std::string start = engine.sceneName();
        for (int step = 1; step <= limit; ++step) {
            engine.runFrame(0.02);
            if (engine.sceneName() != start) return step;
        }
        return -1;
    }
};

TEST_F(Loaders, TheLoadingSceneLoadsOnTheStepItsSliderClampsAtFifty) {
    openLoadingScene(50);
    // That is 1001 steps of 0.02 s, about 20 s of game time.
    EXPECT_EQ(stepsUntilTheSceneChanges(2000), 1001);
    EXPECT_EQ(engine.sceneName(), "GamePlay");
    EXPECT_TRUE(AppService::get().activityIndicatorShown());
    // The kit went away with the loading scene, so its calls are kept in a static list that can
    // still be read here.
    EXPECT_EQ(RecordingKit::asked, (std::vector<std::string>{"ShowNative", "HideNative"}));
}

// A level that can't be loaded is tried once and reported once; the loading screen then says so
// and its button goes back to the menu.
TEST_F(Loaders, AGamePlaySceneThatCannotBeLoadedIsTriedOnceAndSaidOnScreen) {
    int tries = 0;
    // A scene factory reports failure by filling in `error` and returning null. The message has
    // two lines, and each becomes a log line of its own.
    engine.scenes().add("GamePlay", [&tries](std::string& error) {
        ++tries;
        error = "GamePlay.yaml has 1 error:\nGamePlay.yaml:3:5: unknown class LevelManagr";
        return std::unique_ptr<Scene>();
    });
    openLoadingScene(50);
    // The load is due on step 1001, so a limit of 1200 leaves about 200 more steps in which a
    // second try would show up.
    EXPECT_EQ(stepsUntilTheSceneChanges(1200), -1);
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Scene \"GamePlay\" was not loaded: GamePlay.yaml has 1 error:",
                                                    "GamePlay.yaml:3:5: unknown class LevelManagr"}));
    EXPECT_TRUE(world().find("LoadFailed")->activeSelf());
    EXPECT_FALSE(AppService::get().activityIndicatorShown()) << "nothing is being waited for";
    EXPECT_EQ(RecordingKit::asked, (std::vector<std::string>{"ShowNative", "HideNative"}));

    world().findFirst<LoadingScene>()->btn_MainMenu();
    runFrames(1);
    EXPECT_EQ(engine.sceneName(), "MainMenu");
}

TEST_F(Loaders, ALoadingSliderWithAnotherMaximumNeverLoads) {
    openLoadingScene(60);
    // 2000 steps are nearly twice what a maximum of 50 needs, so the loader isn't merely slower
    // with 60.
    EXPECT_EQ(stepsUntilTheSceneChanges(2000), -1);
}

TEST_F(Loaders, TheLoadingSceneStandsStillWhilePausedAndNeedsNoKit) {
    openLoadingScene(50, false);
    engine.time().setScale(0);
    runFrames(100);
    EXPECT_EQ(world().findFirst<LoadingScene>()->loading->value(), 0);
    engine.time().setScale(1);
    // The full 1001 steps are still needed, so the hundred paused frames added nothing to the
    // slider.
    EXPECT_EQ(stepsUntilTheSceneChanges(2000), 1001);
}

TEST_F(Loaders, TheMenuLoaderLoadsOnItsFiftiethStepAfterItsPanelIsShown) {
    engine.scenes().add("GamePlay", [](std::string&) {
        auto scene = std::make_unique<Scene>("GamePlay");
        Object& panel = scene->createRoot("pnPleaseWait");
        panel.addComponent<LOADING>().loading = &addSlider(panel.addChild("Slider"), 50);
        panel.setActive(false);
        return scene;
    });
    ASSERT_TRUE(engine.loadSceneNow("GamePlay"));
    // The loader sits on the hidden panel, so these ten frames must not count; if they did, the
    // change would come before step 50.
    runFrames(10);
    world().find("pnPleaseWait")->setActive(true);
    EXPECT_EQ(stepsUntilTheSceneChanges(100), 50);
    EXPECT_EQ(engine.sceneName(), "MainMenu");
}

} // namespace
} // namespace sw::test
