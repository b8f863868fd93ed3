/*
 * Counts the wall's cells as the brush wipes them away and sets off the camera move and the
 * level's end at fixed counts. The cells work together only through the static count: whichever
 * cell brings it to a threshold acts for the whole wall.
 */
#include "missions/show_paint.h"

#include <cassert>

#include "flow/counter.h"
#include "flow/game_manager.h"
#include "flow/preferences.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/shape_colliders.h"

namespace sw {

namespace {
constexpr const char* kWallCamera = "WallCamera";
} // namespace

SW_REGISTER(ShowPaint) {
    // The count is static, so it is registered on the class, with its own reset to 0.
    type.classField("count", &ShowPaint::count)
        .classState([] { ShowPaint::count = 0; });
    type.method("Complete", &ShowPaint::Complete);
    type.check([](const ShowPaint& cell, std::vector<FieldProblem>& out) {
        if (!cell.object().getComponent<BoxCollider>()) out.push_back({"", "a cell of the wall needs a BoxCollider, which the brush meets"});
        const Scene* scene = cell.object().scene();
        const Object* camera = scene ? scene->find(kWallCamera) : nullptr;
        if (!camera || !camera->getComponent<Animator>())
            out.push_back({"", std::string("the painted wall needs a camera named ") + kWallCamera +
                                   " with an Animator in its scene, which moves round at half the wall"});
    });
}

SW_REGISTER(ShowPaint2) {}

void ShowPaint::onFirstFrame() {
    // Each cell does this on its own first frame, so a cell first coming up after painting has
    // begun would set the shared count back to 0.
    if (Preferences::Instance().Level() == kPaintingLevel) count = 0;
    Camera = engine().world().find(kWallCamera);
    assert(Camera && "the scene check makes sure of the wall camera");
}

void ShowPaint::onTriggerEntry(Collider& other) {
    if (other.object().tag == "Brush") {
        // The collider goes off before the count rises, so the same cell is not met and counted
        // twice.
        object().getComponent<BoxCollider>()->setEnabled(false);
        log("e");
        count += 1;
        object().setActive(false);
    }
    // The count rises by one at a time, so an exact comparison cannot step over 204 or 408.
    if (count == kHalfWall) Camera->getComponent<Animator>()->setEnabled(true);
    if (count == kWholeWall) {
        invoke("Complete", kCompleteSeconds);
        log(num(Counter::Count));
    }
}

void ShowPaint::Complete() { GameManager::instance->LevelComplete(); }

void ShowPaint2::onTriggerEntry(Collider& other) {
    if (other.object().tag == "Brush2") object().setActive(false);
}

} // namespace sw
