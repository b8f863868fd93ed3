// The level run: starting the stored level, pause and resume, completion with the unlock of the
// next level, game over, the countdown, and the buttons of the level panels.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "flow/counter.h"
#include "flow/game_audio.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow_fixture.h"
#include "gameplay_shell.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "recording_kit.h"

namespace sw::test {
namespace {

// Loads a game scene built in code for a chosen level, then calls the manager's handlers directly
// and reads the result from panels, preferences, log and recorded ad requests.
class LevelRun : public FlowTest {
protected:
    // The scenes that the buttons and tests ask for must be registered, but nothing in them
    // matters here, so they are empty.
    LevelRun() {
        addEmptyScene("LoadingScene");
        addEmptyScene("MainMenu");
    }
    // Loads "GamePlay" on `level` and runs its first frame.
    void play(int level, int unlocked, GamePlayOptions options = {}) {
        // Both values go in before the load because the level is picked from the preferences as
        // the scene starts. A failed load ends only this helper, not the calling test.
        prefs().setLevel(level);
        prefs().setLevelUnlock(unlocked);
        engine.scenes().add("GamePlay", [options](std::string&) { return gamePlayScene(options); });
        ASSERT_TRUE(engine.loadSceneNow("GamePlay"));
        runFrames(1);
    }
    GameManager& manager() { return *GameManager::instance; }
    // Reads the object's own switch, whatever its parents' state. The lookup is not checked, so
    // the name must exist in the scene.
    bool shown(const char* name) { return world().find(name)->activeSelf(); }
};

TEST_F(LevelRun, TheStoredLevelStartsOnItsSpawnPoint) {
    play(3, 3);
    EXPECT_TRUE(shown("Level3"));
    for (const char* other : {"Level1", "Level2", "Level4", "Level10"}) EXPECT_FALSE(shown(other)) << other;
    const Transform& player = world().find("Player")->transform();
    EXPECT_TRUE(glm::all(glm::epsilonEqual(player.position(), glm::vec3(30, 0, 0), 1e-5f)));
    EXPECT_NEAR(player.euler().y, 27.0f, 1e-3f);
    EXPECT_EQ(world().find("Managers")->getComponent<LevelManager>()->curLevel, 3);
    EXPECT_EQ(logLines().back(), "level 3");
    EXPECT_FALSE(shown("pnPleaseWait"));
    // "ShowSequence 1" is the request made at the start of a level; pausing and completing ask for
    // "ShowSequence 2".
    EXPECT_EQ(RecordingKit::asked, (std::vector<std::string>{"ShowSequence 1"}));
}

TEST_F(LevelRun, TheTestSwitchPlaysItsLevelAndStoresIt) {
    prefs().setLevel(2);
    engine.scenes().add("GamePlay", [](std::string&) {
        auto scene = gamePlayScene({});
        // Relies on the order in which gamePlayScene creates its roots: the fourth must carry the
        // LevelManager. The switch is set before the scene enters the world, so the first frame
        // already sees it.
        auto* levelManager = scene->roots()[3]->getComponent<LevelManager>();
        levelManager->testLevel = true;
        levelManager->testLevelNum = 5;
        return scene;
    });
    ASSERT_TRUE(engine.loadSceneNow("GamePlay"));
    runFrames(1);
    EXPECT_TRUE(shown("Level5"));
    // A second store opened on the same folder reads what reached the disk: 5 has replaced the
    // stored 2.
    EXPECT_EQ(PrefsStore(dataDir).getInt("level", 0), 5);
    EXPECT_EQ(logLines().back(), "level 5");
}

// Levels set during the run (the next button, the test switch) that the list does not hold.
TEST_F(LevelRun, ALevelThatDoesNotExistStartsTheFirst) {
    // One number above the ten levels, then zero and a negative one below them.
    for (const int level : {12, 0, -3}) {
        SCOPED_TRACE(level);
        ClassState::resetAll();
        restart();
        Log::get().clear();
        play(level, 1);
        EXPECT_TRUE(shown("Level1"));
        EXPECT_FALSE(shown("Level2"));
        // The fallback is also written back, so the preferences agree with the level being played.
        EXPECT_EQ(prefs().Level(), 1);
        EXPECT_EQ(logLines(), (std::vector<std::string>{"There is no level " + std::to_string(level) + "; level 1 is played instead", "level 1"}));
    }
}

// Time scale, mixer pause and the static timer flag all outlive a scene, so each is set wrong
// before the load and must be put right by the first frame.
TEST_F(LevelRun, FirstFrameUndoesAPauseLeftByTheLastScene) {
    engine.time().setScale(0);
    mixer.setPaused(true);
    GameManager::isTimerActive = true;
    play(1, 1);
    EXPECT_EQ(engine.time().scale(), 1);
    EXPECT_FALSE(mixer.paused());
    EXPECT_FALSE(GameManager::isTimerActive);
}

// The first three numbers set the scene up: level played, highest level unlocked, and how many
// levels the scene holds. The other two are what completion must leave behind.
struct UnlockCase {
    int level, unlocked, levels;
    int unlockedAfter;
    bool nextShown;
};

// Two separate rules are checked. The unlock rises only when the played level equals it and
// another level follows: 4 of 10 with 4 unlocked gives 5. The next button depends only on a
// following level, so replaying 2 with 5 unlocked still shows it. The row with three levels shows
// that the last level comes from the scene, not from a fixed ten.
TEST_F(LevelRun, CompletionUnlocksOnlyTheNextOfTheNewestLevel) {
    const UnlockCase cases[] = {
        {4, 4, 10, 5, true},    // the newest level opens the next
        {2, 5, 10, 5, true},    // replaying an old level unlocks nothing
        {10, 10, 10, 10, false}, // the last level unlocks nothing and has no next
        {3, 3, 3, 3, false},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " of " + std::to_string(c.levels));
        ClassState::resetAll();
        restart();
        GameAudio::use(&mixer, nullptr);
        mixer.setPaused(false);
        play(c.level, c.unlocked, {.levels = c.levels});
        manager().LevelComplete();
        EXPECT_EQ(PrefsStore(dataDir).getInt("levelUnlock", 0), c.unlockedAfter) << "saved at once";
        EXPECT_TRUE(shown("pnLevelComplete"));
        EXPECT_FALSE(shown("pnGamePlay"));
        EXPECT_EQ(shown("btnNext"), c.nextShown);
    }
}

TEST_F(LevelRun, CompletionAsksForTheAdAndPausesTheSoundTwoSecondsLater) {
    play(1, 1);
    manager().LevelComplete();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"level 1", "Level Complete Fun", "Level Complete"}));
    // 1.9 s is just short of the delay and 2.1 s just past it. Until then the only request is the
    // one from the level start.
    runFor(1.9);
    EXPECT_FALSE(mixer.paused());
    EXPECT_EQ(RecordingKit::asked.size(), 1u);
    runFor(0.2);
    EXPECT_TRUE(mixer.paused());
    EXPECT_EQ(RecordingKit::asked, (std::vector<std::string>{"ShowSequence 1", "ShowSequence 2"}));
}

TEST_F(LevelRun, WhicheverEndComesFirstWins) {
    play(2, 2);
    manager().LevelComplete();
    manager().LevelComplete();
    manager().GameOver();
    runFor(3);
    EXPECT_EQ(prefs().LevelUnlock(), 3) << "unlocked once";
    EXPECT_FALSE(shown("pnGameOver"));
    EXPECT_TRUE(manager().isOver);
    // The second completion logs nothing, while the late game over still logs its entry line but
    // changes no panel.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"level 2", "Level Complete Fun", "Level Complete", "Game Over Fun"}));
}

TEST_F(LevelRun, ALostLevelShowsNoCompletion) {
    play(2, 2);
    manager().GameOver();
    manager().GameOver();
    manager().LevelComplete();
    runFor(3);
    EXPECT_TRUE(shown("pnGameOver"));
    EXPECT_FALSE(shown("pnGamePlay"));
    EXPECT_FALSE(shown("pnLevelComplete"));
    EXPECT_EQ(prefs().LevelUnlock(), 2);
    EXPECT_FALSE(mixer.paused());
    EXPECT_EQ(RecordingKit::asked, (std::vector<std::string>{"ShowSequence 1"})) << "no ad for a lost level";
    // "Level Complete Fun" is logged on entry and "Level Complete" only when the completion goes
    // ahead, so the second line is missing after a loss.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"level 2", "Game Over Fun", "Level Complete Fun"}));
}

TEST_F(LevelRun, PauseStopsTimeAndResumeRestartsIt) {
    play(1, 1);
    manager().btn_pause();
    EXPECT_EQ(engine.time().scale(), 0);
    EXPECT_FALSE(mixer.paused()) << "pausing leaves the sound on";
    EXPECT_TRUE(shown("pnPause"));
    EXPECT_FALSE(shown("pnGamePlay"));
    // No frame has run since the pause, so the ad is asked for inside the call, without the
    // two-second wait of a completion.
    EXPECT_EQ(RecordingKit::asked.back(), "ShowSequence 2");
    manager().btn_resume();
    EXPECT_EQ(engine.time().scale(), 1);
    EXPECT_FALSE(shown("pnPause"));
    EXPECT_TRUE(shown("pnGamePlay"));
    EXPECT_EQ(RecordingKit::asked.size(), 2u) << "no ad on resume";
}

// Each row of kLevelOverlays is played from a fresh start with all ten levels unlocked, then
// checked once paused and once resumed.
TEST_F(LevelRun, PauseHidesOnlyTheOverlayOfItsOwnLevel) {
    for (const LevelOverlay& c : kLevelOverlays) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ClassState::resetAll();
        restart();
        play(c.level, 10);
        manager().btn_pause();
        expectOverlays(c, true, [&](const char* name) { return shown(name); });
        manager().btn_resume();
        expectOverlays(c, false, [&](const char* name) { return shown(name); });
    }
}

TEST_F(LevelRun, ResumeOnOtherLevelsLeavesHiddenOverlaysHidden) {
    // The overlays start hidden, so a resume that switched them on without regard to their earlier
    // state would show up here.
    play(3, 3, {.overlaysShown = false});
    manager().btn_pause();
    manager().btn_resume();
    for (const char* overlay : kOverlays) EXPECT_FALSE(shown(overlay)) << overlay;
}

TEST_F(LevelRun, TheCountdownCountsWhileActiveAndEndsTheLevelTheTickAfterZero) {
    play(1, 1);
    const Text& display = *world().find("Timer")->getComponent<Text>();
    manager().time = 2;
    manager().Timer();
    // Ticks come a second apart, starting with the call itself. Stopping at 1.5 s puts every later
    // check midway between two ticks: the tick at 2 s shows 1, the one at 3 s shows 0, and the one
    // at 4 s ends the level.
    runFor(1.5);
    EXPECT_EQ(display.text, "") << "inactive: the ticks re-arm without counting";
    EXPECT_EQ(manager().time, 2);
    GameManager::isTimerActive = true;
    runFor(1);
    EXPECT_EQ(display.text, "1");
    runFor(1);
    EXPECT_EQ(display.text, "0");
    EXPECT_FALSE(manager().isOver);
    runFor(1);
    EXPECT_TRUE(manager().isOver);
    EXPECT_TRUE(shown("pnGameOver"));
    runFor(3);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"level 1", "Game Over Fun"})) << "and it stops re-arming";
}

TEST_F(LevelRun, ATimerTickAtZeroEndsTheLevelAtOnce) {
    play(1, 1);
    manager().time = 0;
    // The timer flag is still off here, as the first frame clears it, so reaching zero ends the
    // level whether or not the countdown is active.
    manager().Timer();
    EXPECT_EQ(world().find("Timer")->getComponent<Text>()->text, "0");
    EXPECT_TRUE(manager().isOver);
    EXPECT_TRUE(shown("pnGameOver"));
}

TEST_F(LevelRun, PauseFreezesTheCountdown) {
    play(1, 1);
    // Must come after play(), whose first frame switches the flag off.
    GameManager::isTimerActive = true;
    manager().time = 5;
    manager().Timer();
    EXPECT_EQ(manager().time, 4) << "the first tick counts at once";
    runFor(1.1);
    EXPECT_EQ(manager().time, 3);
    // The pause falls about 0.1 s after a tick. With the time scale at 0 the next tick waits, and
    // one second after the resume covers the remaining 0.9 s, giving 2.
    manager().btn_pause();
    runFor(3);
    EXPECT_EQ(manager().time, 3);
    manager().btn_resume();
    runFor(1);
    EXPECT_EQ(manager().time, 2);
}

// The first half completes level 3 and moves on to 4; the second half starts afresh, pauses and
// replays 3. Both zero the counter and request the loading scene, which arrives a frame later.
TEST_F(LevelRun, NextStoresTheNextLevelAndReplayKeepsIt) {
    play(3, 4);
    Counter::Count = 5;
    manager().LevelComplete();
    runFor(2.5);
    manager().btn_Next();
    EXPECT_EQ(PrefsStore(dataDir).getInt("level", 0), 4);
    EXPECT_EQ(Counter::Count, 0);
    EXPECT_TRUE(shown("pnPleaseWait"));
    runFrames(1);
    EXPECT_EQ(engine.sceneName(), "LoadingScene");

    ClassState::resetAll();
    restart();
    play(3, 4);
    Counter::Count = 2;
    manager().btn_pause();
    manager().btn_Replay();
    // The pause had set the scale to 0; Replay must restore it, or the next scene would start with
    // time stopped.
    EXPECT_EQ(engine.time().scale(), 1);
    EXPECT_EQ(Counter::Count, 0);
    runFrames(1);
    EXPECT_EQ(engine.sceneName(), "LoadingScene");
    EXPECT_EQ(prefs().Level(), 3);
}

TEST_F(LevelRun, NextOnTheLastLevelKeepsIt) {
    play(10, 10);
    // Called directly, although completion hides this button on the last level: the stored level
    // must not become 11.
    manager().btn_Next();
    EXPECT_EQ(prefs().Level(), 10);
}

TEST_F(LevelRun, MainMenuShowsThePleaseWaitPanelAndLeavesTheLoadToItsLoader) {
    play(4, 4);
    Counter::Count = 3;
    manager().btn_pause();
    manager().btn_MainMenu();
    EXPECT_EQ(engine.time().scale(), 1);
    EXPECT_EQ(Counter::Count, 0);
    EXPECT_EQ(logLines().back(), "this is here");
    EXPECT_TRUE(shown("pnPleaseWait"));
    EXPECT_FALSE(shown("pnPause"));
    runFor(1);
    // MainMenu is registered and could be loaded, so still being in GamePlay after a second shows
    // that the button itself requests no scene.
    EXPECT_EQ(engine.sceneName(), "GamePlay");
}

TEST_F(LevelRun, CounterSurvivesSceneLoads) {
    play(1, 1);
    // The count is static and the empty menu scene has nothing that resets it; only the level
    // buttons set it to zero.
    Counter::Count = 4;
    engine.requestScene("MainMenu");
    runFrames(1);
    EXPECT_EQ(Counter::Count, 4);
}

TEST_F(LevelRun, StoreButtonsOpenTheKitsAddresses) {
    play(1, 1);
    manager().btn_More_Fun();
    manager().btn_rate_Now();
    // Stops the test here if an address is missing, since the next line indexes the second one.
    ASSERT_EQ(openedUrls.size(), 2u);
    EXPECT_EQ(openedUrls[1], "https://play.google.com/store/apps/details?id=com.sitework.game");
}

TEST_F(LevelRun, EverythingWorksWithoutAKit) {
    // With no kit in the scene each handler must skip only its kit call. Panels, the delayed sound
    // pause, the unlock from 5 to 6 and the step to the loading scene all still happen.
    play(5, 5, {.withKit = false});
    manager().btn_pause();
    manager().btn_resume();
    manager().btn_More_Fun();
    manager().btn_rate_Now();
    manager().LevelComplete();
    runFor(2.5);
    EXPECT_TRUE(openedUrls.empty());
    EXPECT_TRUE(mixer.paused());
    EXPECT_EQ(prefs().LevelUnlock(), 6);
    manager().btn_Next();
    runFrames(1);
    EXPECT_EQ(engine.sceneName(), "LoadingScene");
}

} // namespace
} // namespace sw::test
