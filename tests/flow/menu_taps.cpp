/*
 * Loads the menu from the asset folder and drives it through queued pointer input instead of
 * calling handlers. The constructor sets the animation root, scene files, settings store and link
 * guard before the load, so the scene's objects find them in place when they start. A tap turns an
 * object path into a screen point, queues the input and runs a frame to have it handled.
 */
#include "menu_taps.h"

#include "flow/game_settings.h"
#include "flow/grown_up_gate.h"
#include "platform/anim/animation_assets.h"
#include "platform/core/object.h"
#include "platform/reflect/scene_files.h"
#include "platform/ui/rect_transform.h"

namespace sw::test {

namespace {
const std::filesystem::path kAssets = SW_ASSETS_DIR;
}

MenuTaps::MenuTaps() : templates(kAssets / "templates") {
    AnimationAssets::get().setRoot(kAssets);
    registerSceneFiles(engine.scenes(), templates, kAssets);
    GameSettings::useStore(*store);
    GrownUpGate::guardUrls();
    EXPECT_TRUE(engine.loadSceneNow("MainMenu"));
    runFrames(2);
}

void MenuTaps::tapAt(glm::vec2 at) {
    // Press and release are queued together, so one frame handles the whole tap.
    InputQueue::get().push(PointerInput{kMousePointer, PointerPhase::Down, at});
    InputQueue::get().push(PointerInput{kMousePointer, PointerPhase::Up, at});
    runFrames(1);
}

glm::vec2 MenuTaps::centreOf(const std::string& path) {
    Object* o = world().findPath(path);
    EXPECT_NE(o, nullptr) << path;
    // A missing path fails the test but still returns a point, (-1, -1), instead of following a
    // null pointer.
    return o ? o->getComponent<RectTransform>()->screenCentre() : glm::vec2(-1.0f);
}

void MenuTaps::tap(const std::string& path) { tapAt(centreOf(path)); }

void MenuTaps::slide(glm::vec2 from, std::initializer_list<glm::vec2> through) {
    InputQueue::get().push(PointerInput{kMousePointer, PointerPhase::Down, from});
    runFrames(1);
    glm::vec2 last = from;
    for (glm::vec2 p : through) {
        InputQueue::get().push(PointerInput{kMousePointer, PointerPhase::Move, p});
        runFrames(1);
        last = p;
    }
    // With no points to pass through, this releases where the press began.
    InputQueue::get().push(PointerInput{kMousePointer, PointerPhase::Up, last});
    runFrames(1);
}

} // namespace sw::test
