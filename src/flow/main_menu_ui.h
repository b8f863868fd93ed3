#pragma once
// The main menu: play (to the level selection), help, more fun, rate us and exit with its
// confirmation. Every button clicks; each start of the menu counts towards the rate-us prompt.
#include <string>

#include "flow/game_audio.h"
#include "platform/audio/sound_ref.h"
#include "platform/core/component.h"

namespace sw {

class Object;

class MainMenuUI : public Behaviour {
    SW_TYPE(MainMenuUI, Behaviour)
public:
    void onFirstFrame() override;

    void PlaySound();
    void btn_Play();
    void btn_help();
    void btn_help_Back();
    void btn_More_Fun();
    void btn_rate_Now();
    void btn_rate_Later();
    void btn_Exit();
    void btn_Exit_Yes();
    void btn_Exit_No();

    // The click of every menu button, by clip name.
    SoundRef BtnClickClip{"click"};
    OwnSource srcBtnClick;
    Ref<Object> MainMenu;
    Ref<Object> panelLevel;
    Ref<Object> helpScreen;
    Ref<Object> exit_Panel;
    Ref<Object> rate_Us_Panel;
};

} // namespace sw
