#include "flow/loading_scene.h"

#include "adkit/quenzo_sdk.h"
#include "flow/level_selection.h"
#include "platform/core/engine.h"
#include "platform/ui/slider.h"

namespace sw {

SW_REGISTER(LoadingScene) {
    type.field("loading", &LoadingScene::loading);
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
    if (loading->value() == kFull) {
        engine().time().setScale(1);
        LevelSelection::startDialog();
        engine().requestScene("GamePlay");
    }
}

void LoadingScene::onDisable() {
    if (QuenzoSdk* kit = QuenzoSdk::Instance()) kit->HideNative();
}

void LOADING::onPhysicsStep() {
    loading->setValue(loading->value() + kMenuStep);
    if (loading->value() == kFull) {
        LevelSelection::startDialog();
        engine().requestScene("MainMenu");
    }
}

} // namespace sw
