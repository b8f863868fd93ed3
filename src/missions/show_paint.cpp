/*
 * A brushed cell switches itself off and adds one to the static count, and the same entry then
 * compares that total with the half and whole marks. Reaching the first enables the camera's
 * Animator; reaching the second schedules Complete by name.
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
#include "platform/physics/shape_colliders.h"

namespace sw {

SW_REGISTER(ShowPaint) {
    type.classField("count", &ShowPaint::count)
        .classState([] { ShowPaint::count = 0; });
    type.method("Complete", &ShowPaint::Complete);
}

SW_REGISTER(ShowPaint2) {}

void ShowPaint::onFirstFrame() {
    // Each cell does this on its own first frame, but only on the painting level; elsewhere the
    // shared count is left as it was.
    if (Preferences::Instance().Level() == kPaintingLevel) count = 0;
    Camera = engine().world().find("WallCamera");
    assert(Camera && "the painted wall needs its camera, named WallCamera");
}

void ShowPaint::onTriggerEntry(Collider& other) {
    if (other.object().tag == "Brush") {
        BoxCollider* box = object().getComponent<BoxCollider>();
        assert(box && "a cell of the wall is a box");
        box->setEnabled(false);
        log("e");
        count += 1;
        object().setActive(false);
    }
    if (count == kHalfWall) Camera->getComponent<Animator>()->setEnabled(true);
    if (count == kWholeWall) {
        // The cell that brings the count to 408 has just been switched off, so this relies on
        // invoke still firing for an inactive object.
        invoke("Complete", kCompleteSeconds);
        log(num(Counter::Count));
    }
}

void ShowPaint::Complete() { GameManager::instance->LevelComplete(); }

void ShowPaint2::onTriggerEntry(Collider& other) {
    if (other.object().tag == "Brush2") object().setActive(false);
}

} // namespace sw
