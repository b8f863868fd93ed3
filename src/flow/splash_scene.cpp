/*
 * Calls the level selection's startDialog on the first frame, then requests the next scene from a
 * timed sequence.
 */
#include "flow/splash_scene.h"

#include "flow/level_selection.h"
#include "platform/core/engine.h"

namespace sw {

SW_REGISTER(SplashScene) {}

void SplashScene::onFirstFrame() {
    LevelSelection::startDialog();
    startSequence(goToMainMenu());
}

Task SplashScene::goToMainMenu() {
    co_await wait::seconds(3);
    engine().requestScene("MainMenu");
}

} // namespace sw
