#pragma once
// Runs a level of the gameplay scene: the heads-up panels, pause and resume, the end of the level
// as complete (unlocking the next one) or lost, the optional countdown, and the buttons of the
// level panels. Mission scripts end a level through GameManager::instance->LevelComplete().
#include "platform/core/component.h"
#include "platform/core/task.h"

namespace sw {

class Object;
class LevelManager;
class Text;

class GameManager : public Behaviour {
    SW_TYPE(GameManager, Behaviour)
public:
    // The manager of the running level; a new one with each load of the gameplay scene.
    static inline Ref<GameManager> instance;
    // The countdown counts only while this is set; nothing in the game sets it.
    static inline bool isTimerActive = false;

    void onCreate() override;
    void onFirstFrame() override;

    // Acts on the first call only; a level already lost shows no completion.
    void LevelComplete();
    // Acts on the first call only; a level already complete shows no game over.
    void GameOver();
    // One tick of the countdown; it calls itself again a second later until the level ends.
    void Timer();

    void btn_pause();
    void btn_resume();
    void btn_Next();
    void btn_Replay();
    void btn_MainMenu();
    void btn_More_Fun();
    void btn_rate_Now();

    Ref<Object> pnLevelComplete;
    Ref<Object> pnGamePlay;
    Ref<Object> pnGameOver;
    Ref<Object> pnPause;
    Ref<Object> nextButton;
    Ref<Object> pnPleaseWait;
    Ref<LevelManager> levelManager;
    bool isCompleted = false;
    bool isOver = false;
    // The countdown display and the seconds left on it.
    Ref<Text> timer;   // may be empty: a level without a countdown shows none
    int time = 0;
    // The on-screen overlays of the mini-game levels 6, 2 and 7.
    Ref<Object> Bricks;
    Ref<Object> DigArea;
    Ref<Object> Pipes;

private:
    Task waitlevelComplete();
    Task waitGameOver();
    Task lateMenuGo();
    int numberOfLevels() const;
    void setTimerText(int seconds);
};

} // namespace sw
