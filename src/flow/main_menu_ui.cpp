/*
 * Runs the main menu by switching its panels on and off, with a click sound first in each button
 * handler. The first frame creates the sound source, undoes the pause and time scale a level may
 * have left, and counts the opening in the preferences. The rating and more-games buttons take
 * their addresses from the ad kit and hand them to the application service.
 */
#include "flow/main_menu_ui.h"

#include "adkit/quenzo_sdk.h"
#include "flow/preferences.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"

namespace sw {

SW_REGISTER(MainMenuUI) {
    type.field("BtnClickClip", &MainMenuUI::BtnClickClip)
        .field("MainMenu", &MainMenuUI::MainMenu)
        .field("panelLevel", &MainMenuUI::panelLevel)
        .field("helpScreen", &MainMenuUI::helpScreen)
        .field("exit_Panel", &MainMenuUI::exit_Panel)
        .field("rate_Us_Panel", &MainMenuUI::rate_Us_Panel);
    type.method("PlaySound", &MainMenuUI::PlaySound)
        .method("btn_Play", &MainMenuUI::btn_Play)
        .method("btn_help", &MainMenuUI::btn_help)
        .method("btn_help_Back", &MainMenuUI::btn_help_Back)
        .method("btn_More_Fun", &MainMenuUI::btn_More_Fun)
        .method("btn_rate_Now", &MainMenuUI::btn_rate_Now)
        .method("btn_rate_Later", &MainMenuUI::btn_rate_Later)
        .method("btn_Exit", &MainMenuUI::btn_Exit)
        .method("btn_Exit_Yes", &MainMenuUI::btn_Exit_Yes)
        .method("btn_Exit_No", &MainMenuUI::btn_Exit_No);
}

namespace {
// Every eighth opening of the menu is the moment to ask for a rating.
constexpr int kRateUsEvery = 8;
} // namespace

void MainMenuUI::onFirstFrame() {
    // Must come before any click: PlaySound() plays through this source, for the level selection
    // as well.
    srcBtnClick.create();
    rate_Us_Panel->setActive(false);
    // A completed level leaves the sound paused.
    GameAudio::setPaused(false);
    // The loading sliders advance on physics steps, which stand still while time is stopped, so
    // normal speed is restored here.
    engine().time().setScale(1);
    // The count goes up before it is tested, so a stored 7 becomes 8 and this opening is the one
    // that matches.
    Preferences::Instance().setRateUs(Preferences::Instance().RateUs() + 1);
    const int opened = Preferences::Instance().RateUs();
    log(num(opened));
    if (opened % kRateUsEvery == 0) log("in rateus");
}

void MainMenuUI::PlaySound() { srcBtnClick.play(GameAudio::clip(BtnClickClip.name)); }

void MainMenuUI::btn_Play() {
    PlaySound();
    MainMenu->setActive(false);
    panelLevel->setActive(true);
}

void MainMenuUI::btn_help() {
    PlaySound();
    MainMenu->setActive(false);
    helpScreen->setActive(true);
}

void MainMenuUI::btn_help_Back() {
    PlaySound();
    MainMenu->setActive(true);
    helpScreen->setActive(false);
}

void MainMenuUI::btn_More_Fun() {
    PlaySound();
    // The address comes from the kit, so without one the button only clicks.
    if (QuenzoSdk* kit = QuenzoSdk::Instance()) AppService::get().openUrl(kit->MoreFunURL());
}

void MainMenuUI::btn_rate_Now() {
    PlaySound();
    if (QuenzoSdk* kit = QuenzoSdk::Instance()) AppService::get().openUrl(kit->RateUsURL());
    // The panels change straight away; they don't wait for the address to open, which may first
    // need an answer at the grown-up's gate.
    rate_Us_Panel->setActive(false);
    MainMenu->setActive(true);
}

void MainMenuUI::btn_rate_Later() {
    PlaySound();
    MainMenu->setActive(true);
    rate_Us_Panel->setActive(false);
}

// The exit panel opens while the menu stays active, unlike the help and level panels, which
// replace it.
void MainMenuUI::btn_Exit() {
    PlaySound();
    exit_Panel->setActive(true);
}

void MainMenuUI::btn_Exit_Yes() {
    PlaySound();
    AppService::get().quit();
}

void MainMenuUI::btn_Exit_No() {
    PlaySound();
    exit_Panel->setActive(false);
    MainMenu->setActive(true);
}

} // namespace sw
