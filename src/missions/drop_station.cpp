/*
 * Both station types go through receive, which moves the load over and arms the next station; each
 * then switches its own station off, the last one completing the level in between.
 */
#include "missions/drop_station.h"

#include "flow/game_manager.h"
#include "missions/place_on.h"
#include "missions/pop_up.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/shape_colliders.h"

namespace sw {

SW_REGISTER(DropHere) {
    type.field("HereObj", &DropHere::HereObj).field("Next", &DropHere::Next);
}

SW_REGISTER(DropHereLast) {}

namespace {
constexpr float kSetDownSeconds = 1;

std::string describe(const glm::vec3& v) { return "(" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + ")"; }
} // namespace

bool DropHere::receive(Collider& other) {
    if (other.object().tag != "Things") return false;
    Object& load = other.object();
    // The trigger sits on a child, while the station that pulses and goes away is its parent.
    Object& station = *object().parent();
    // Detached before the tweens begin, so the carrier's movement no longer drags the load off its
    // way to the spot.
    load.detach();
    log(describe(station.transform().localPosition()));
    placeOn(load.transform(), HereObj->transform(), kSetDownSeconds);
    load.getComponent<BoxCollider>()->setEnabled(false);
    Next->setActive(true);
    Next->parent()->getComponent<BoxCollider>()->setEnabled(true);
    station.getComponent<PopUp>()->Pop = false;
    return true;
}

void DropHere::onTriggerEntry(Collider& other) {
    if (receive(other)) object().parent()->setActive(false);
}

void DropHereLast::onTriggerEntry(Collider& other) {
    if (!receive(other)) return;
    GameManager::instance->LevelComplete();
    object().parent()->setActive(false);
}

} // namespace sw
