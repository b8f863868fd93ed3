#include "flow/loading_scene.h"

#include "adkit/quenzo_sdk.h"
#include "flow/level_selection.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"
#include "platform/ui/slider.h"

namespace sw {

SW_REGISTER(LoadingScene) {
    type.field("loading", &LoadingScene::loading).optionalField("loadFailed", &LoadingScene::loadFailed);
    type.method("btn_MainMenu", &LoadingScene::btn_MainMenu);
}

SW_REGISTER(LOADING) {
    type.field("loading", &LOADING::loading);
}

namespace {
constexpr float kFull = 50;
constexpr float kGameStep = 0.05f;   // 1000 steps, 20 s of play time, to fill
constexpr float kMenuStep = 1;       // 50 steps, one second
} // namespace

void LoadingScene::onFirstFrame() {
    if (QuenzoSdk* kit = QuenzoSdk::Instance()) kit->ShowNative();
}

void LoadingScene::onPhysicsStep() {
    loading->setValue(loading->value() + kGameStep);
    // In single precision the sum steps over 50 (49.9995, then 50.0495): only the slider's clamp
    // at its maximum lands on 50 exactly.
    if (loading->value() == kFull && !requested_) {
        requested_ = true;
        engine().time().setScale(1);
        LevelSelection::startDialog();
        engine().requestScene("GamePlay");
    }
}

void LoadingScene::onFrame(float) {
    if (!requested_ || engine().failedScene() != "GamePlay" || (loadFailed && loadFailed->activeSelf())) return;
    // The load was tried once and reported in the log; the player gets a screen that says so.
    AppService::get().hideActivityIndicator();
    if (QuenzoSdk* kit = QuenzoSdk::Instance()) kit->HideNative();
    if (loadFailed) loadFailed->setActive(true);
}

void LoadingScene::btn_MainMenu() {
    LevelSelection::startDialog();
    engine().requestScene("MainMenu");
}

void LoadingScene::onDisable() {
    if (QuenzoSdk* kit = QuenzoSdk::Instance()) kit->HideNative();
}

void LOADING::onPhysicsStep() {
    loading->setValue(loading->value() + kMenuStep);
    if (loading->value() == kFull && !requested_) {
        requested_ = true;
        LevelSelection::startDialog();
        engine().requestScene("MainMenu");
    }
}

} // namespace sw
