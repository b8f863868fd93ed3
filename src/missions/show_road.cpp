/*
 * Each roller entry adds one to the shared step counter, shows the segment and, at the fifth,
 * schedules the level's completion.
 */
#include "missions/show_road.h"

#include "flow/counter.h"
#include "flow/game_manager.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/render/scene/mesh_renderer.h"

namespace sw {

SW_REGISTER(ShowRoad) { type.method("Complete", &ShowRoad::Complete); }

namespace {
constexpr float kCompleteAfterSeconds = 2;
}

void ShowRoad::onTriggerEntry(Collider& other) {
    if (other.object().tag != "Roller") return;
    Counter::Count += 1;
    object().getComponent<MeshRenderer>()->setEnabled(true);
    // An exact match, so a sixth entry takes the count past 5 and schedules nothing more.
    if (Counter::Count == kSegments) invoke("Complete", kCompleteAfterSeconds);
}

void ShowRoad::Complete() { GameManager::instance->LevelComplete(); }

} // namespace sw
