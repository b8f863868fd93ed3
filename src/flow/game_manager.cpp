/*
 * Steers one level from start to outcome: it switches the panels, runs the countdown, records
 * progress and asks for the next scene. The level's end arrives through LevelComplete or GameOver,
 * and two flags make the first of them decide which panel shows. Pausing works by setting the time
 * scale to 0, so the ways out of the pause panel set it back to 1. The chosen level and the newest
 * unlocked one live in Preferences, which carries them across scene loads.
 */
#include "flow/game_manager.h"

#include "adkit/quenzo_sdk.h"
#include "flow/counter.h"
#include "flow/game_audio.h"
#include "flow/level_manager.h"
#include "flow/preferences.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"
#include "platform/ui/graphic.h"

namespace sw {

SW_REGISTER(GameManager) {
    type.field("pnLevelComplete", &GameManager::pnLevelComplete)
        .field("pnGamePlay", &GameManager::pnGamePlay)
        .field("pnGameOver", &GameManager::pnGameOver)
        .field("pnPause", &GameManager::pnPause)
        .field("nextButton", &GameManager::nextButton)
        .field("pnPleaseWait", &GameManager::pnPleaseWait)
        .optionalField("levelManager", &GameManager::levelManager)
        .field("isCompleted", &GameManager::isCompleted)
        .field("isOver", &GameManager::isOver)
        .optionalField("timer", &GameManager::timer)
        .field("time", &GameManager::time)
        .field("Bricks", &GameManager::Bricks)
        .field("DigArea", &GameManager::DigArea)
        .field("Pipes", &GameManager::Pipes);
    type.method("LevelComplete", &GameManager::LevelComplete)
        .method("GameOver", &GameManager::GameOver)
        .method("Timer", &GameManager::Timer)
        .method("btn_pause", &GameManager::btn_pause)
        .method("btn_resume", &GameManager::btn_resume)
        .method("btn_Next", &GameManager::btn_Next)
        .method("btn_Replay", &GameManager::btn_Replay)
        .method("btn_MainMenu", &GameManager::btn_MainMenu)
        .method("btn_More_Fun", &GameManager::btn_More_Fun)
        .method("btn_rate_Now", &GameManager::btn_rate_Now);
    type.classField("instance", &GameManager::instance).classField("isTimerActive", &GameManager::isTimerActive);
    type.classState([] {
        GameManager::instance = nullptr;
        GameManager::isTimerActive = false;
    });
}

namespace {
// Level numbers as Preferences counts them, from 1.
constexpr int kBricksLevel = 6, kDigAreaLevel = 2, kPipesLevel = 7;

// The mini-game overlays would cover the pause panel and the briefing, so they step aside.
void hideOverlay(const Ref<Object>& overlay, int level) {
    if (overlay->activeSelf() && Preferences::Instance().Level() == level) overlay->setActive(false);
}
// The level number decides which overlay returns, so resuming on level 7 brings back Pipes and
// leaves the other two alone.
void showOverlay(const Ref<Object>& overlay, int level) {
    if (!overlay->activeSelf() && Preferences::Instance().Level() == level) overlay->setActive(true);
}
} // namespace

void GameManager::onCreate() {
    // Set at creation so that other scripts can reach the manager by their first frame.
    instance = this;
    if (QuenzoSdk* kit = QuenzoSdk::Instance()) kit->ShowSequence(1);
}

void GameManager::onFirstFrame() {
    // Time scale, audio pause and this flag are shared beyond the scene, so values left by the
    // last level are reset here.
    isTimerActive = false;
    engine().time().setScale(1);
    GameAudio::setPaused(false);
    pnPleaseWait->setActive(false);
    // A link set in the scene data wins; the search only fills a missing one.
    if (!levelManager) levelManager = engine().world().findFirst<LevelManager>();
}

// Needs levelManager, so it may be called only after onFirstFrame has run in a scene that has one.
int GameManager::numberOfLevels() const { return static_cast<int>(levelManager->Levels.size()); }

void GameManager::btn_pause() {
    engine().time().setScale(0);
    pnGamePlay->setActive(false);
    pnPause->setActive(true);
    hideOverlay(Bricks, kBricksLevel);
    hideOverlay(DigArea, kDigAreaLevel);
    hideOverlay(Pipes, kPipesLevel);
    if (QuenzoSdk* kit = QuenzoSdk::Instance()) kit->ShowSequence(2);
}

void GameManager::btn_resume() {
    engine().time().setScale(1);
    pnPause->setActive(false);
    showOverlay(Bricks, kBricksLevel);
    showOverlay(DigArea, kDigAreaLevel);
    showOverlay(Pipes, kPipesLevel);
    pnGamePlay->setActive(true);
}

// isCompleted is set even when the game is already over, so a repeated call stops at the first
// line. The panel and the unlocking follow only if GameOver didn't come first.
void GameManager::LevelComplete() {
    if (isCompleted) return;
    isCompleted = true;
    log("Level Complete Fun");
    if (isOver) return;
    startSequence(waitlevelComplete());
}

Task GameManager::waitlevelComplete() {
    log("Level Complete");
    // Only finishing the newest unlocked level opens the next one, and there is none after the last.
    const int levels = numberOfLevels();
    // With 10 levels, finishing level 3 while 3 is the newest unlocked opens 4. Replaying level 2
    // then changes nothing, and finishing 10 opens no level 11.
    if (Preferences::Instance().Level() == Preferences::Instance().LevelUnlock() &&
        Preferences::Instance().LevelUnlock() < levels)
        Preferences::Instance().setLevelUnlock(Preferences::Instance().LevelUnlock() + 1);
    pnGamePlay->setActive(false);
    pnLevelComplete->setActive(true);
    // The last level has nothing to go on to, so its panel shows no next button.
    if (Preferences::Instance().Level() >= levels) nextButton->setActive(false);
    co_await wait::seconds(2);
    if (QuenzoSdk* kit = QuenzoSdk::Instance()) kit->ShowSequence(2);
    // The next scene's first frame lifts the pause.
    GameAudio::setPaused(true);
}

// The mirror of LevelComplete: the flag is set first, and a level already completed shows no
// game-over panel.
void GameManager::GameOver() {
    if (isOver) return;
    isOver = true;
    log("Game Over Fun");
    if (isCompleted) return;
    startSequence(waitGameOver());
}

Task GameManager::waitGameOver() {
    pnGameOver->setActive(true);
    pnGamePlay->setActive(false);
    co_await wait::seconds(2);
}

// Each call is one tick and schedules the next. Starting at 3 with the timer active, three ticks
// bring the time to 2, 1 and 0, and the fourth ends the game. Once either outcome is reached the
// ticks stop and the display goes to 0; after a completed level, GameOver then returns without
// showing its panel.
void GameManager::Timer() {
    if (time < 1 || isOver || isCompleted) {
        setTimerText(0);
        GameOver();
        return;
    }
    // While inactive, the time holds but the ticks go on, so the countdown picks up within a
    // second of being switched on.
    if (isTimerActive) {
        time = time - 1;
        setTimerText(time);
    }
    invoke("Timer", 1);
}

// A level without a countdown on screen still counts down when the scene data calls Timer.
void GameManager::setTimerText(int seconds) {
    // The text is optional, so a missing one is skipped.
    if (timer) timer->text = num(seconds);
}

void GameManager::btn_Next() {
    // Stops at the last level: on 10 of 10 the number stays and the same level loads again.
    if (Preferences::Instance().Level() < numberOfLevels())
        Preferences::Instance().setLevel(Preferences::Instance().Level() + 1);
    Counter::Count = 0;
    pnPleaseWait->setActive(true);
    engine().requestScene("LoadingScene");
}

void GameManager::btn_Replay() {
    // Replay can follow a pause, where the scale is 0. The level number is left alone, so the
    // loading scene is asked for with the same level.
    engine().time().setScale(1);
    Counter::Count = 0;
    engine().requestScene("LoadingScene");
}

void GameManager::btn_MainMenu() {
    // Restored before the sequence starts, since the pause panel leaves the scale at 0.
    engine().time().setScale(1);
    Counter::Count = 0;
    startSequence(lateMenuGo());
}

Task GameManager::lateMenuGo() {
    log("this is here");
    pnPleaseWait->setActive(true);
    pnPause->setActive(false);
    co_await wait::seconds(0.5);
}

void GameManager::btn_More_Fun() {
    // The address comes from the kit, so without one the button does nothing.
    if (QuenzoSdk* kit = QuenzoSdk::Instance()) AppService::get().openUrl(kit->MoreFunURL());
}

void GameManager::btn_rate_Now() {
    if (QuenzoSdk* kit = QuenzoSdk::Instance()) AppService::get().openUrl(kit->RateUsURL());
}

} // namespace sw
