#pragma once
// The loading screens. LoadingScene fills its slider over a native ad and then loads the gameplay
// scene; LOADING, on the gameplay scene's please-wait panel, fills its own and loads the main
// menu. Both count physics steps, so they stand still while the game is paused; both load when
// the slider reaches exactly 50, once: a scene that can't be loaded is not asked for again. The
// loading screen then says that the level could not be loaded and offers the way back.
#include "platform/core/component.h"

namespace sw {

class Slider;

class LoadingScene : public Behaviour {
    SW_TYPE(LoadingScene, Behaviour)
public:
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame(float dt) override;
    void onDisable() override;
    // The failure screen's button.
    void btn_MainMenu();

    // Runs from 0 to 50; the load comes on the step that clamps it at 50.
    Ref<Slider> loading;
    // Shown when the gameplay scene could not be loaded; may be empty (the screen then stays).
    Ref<Object> loadFailed;

private:
    bool requested_ = false;
};

class LOADING : public Behaviour {
    SW_TYPE(LOADING, Behaviour)
public:
    void onPhysicsStep() override;

    Ref<Slider> loading;

private:
    bool requested_ = false;
};

} // namespace sw
