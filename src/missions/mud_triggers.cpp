/*
 * Both triggers react only to the bucket's tag and show a mud object; the pile's also switches its
 * own object off.
 */
#include "missions/mud_triggers.h"

#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace sw {

SW_REGISTER(AddMud) { type.field("mud", &AddMud::mud); }
SW_REGISTER(FillMachine) { type.field("Mud", &FillMachine::Mud); }

namespace {
constexpr const char* kBucketTag = "Hand";
}

void AddMud::onTriggerEntry(Collider& other) {
    if (other.object().tag != kBucketTag) return;
    object().setActive(false);
    mud->setActive(true);
}

void FillMachine::onTriggerEntry(Collider& other) {
    if (other.object().tag != kBucketTag) return;
    // Later entries only set the same active state again.
    Mud->setActive(true);
}

} // namespace sw
