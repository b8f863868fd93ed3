#pragma once
// The first level's starter: it resets the level's step counter, hides the player's buttons and
// the briefing behind the opening fade, and ten seconds later hands the screen to the cut-scene
// and its skip button.
#include "platform/core/component.h"

namespace sw {

class Object;

class StartMission1 : public Behaviour {
    SW_TYPE(StartMission1, Behaviour)
public:
    void onFirstFrame() override;
    // The opening fade ends: the cut-scene and its skip button come up.
    void FadeOutScreen();

    Ref<Object> Fade;
    Ref<Object> FadeOut;
    Ref<Object> BtnMission;
    Ref<Object> morefun;
    Ref<Object> pause;
    Ref<Object> Movie;
    Ref<Object> SKip;
    Ref<Object> pnmission;
};

} // namespace sw
