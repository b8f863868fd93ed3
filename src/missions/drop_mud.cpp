/*
 * Each call to Drop frees the first lump, in the order Mud1 to Mud3, that is active and still
 * kinematic, then schedules by name the method that enables that lump's collider. The body's
 * kinematic flag is the only record of progress.
 */
#include "missions/drop_mud.h"

#include <array>
#include <utility>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace sw {

SW_REGISTER(DropMud) {
    type.field("Mud1", &DropMud::Mud1).field("Mud2", &DropMud::Mud2).field("Mud3", &DropMud::Mud3);
    type.method("Drop", &DropMud::Drop).method("Do", &DropMud::Do).method("Do2", &DropMud::Do2).method("Do3", &DropMud::Do3);
}

namespace {
constexpr float kColliderAfterSeconds = 1;
}

void DropMud::Drop() {
    const std::array<std::pair<Object*, const char*>, 3> lumps{{{Mud1.get(), "Do"}, {Mud2.get(), "Do2"}, {Mud3.get(), "Do3"}}};
    for (auto [lump, colliderOn] : lumps) {
        if (!lump->activeSelf()) continue;
        RigidBody* body = lump->getComponent<RigidBody>();
        // A cleared flag means already dropped: after Mud1 falls, the next call passes it and
        // takes Mud2.
        if (!body->isKinematic) continue;
        lump->detach();
        body->isKinematic = false;
        body->useGravity = true;
        invoke(colliderOn, kColliderAfterSeconds);
        return;
    }
}

void DropMud::enableCollider(Object& lump) { lump.getComponent<Collider>()->setEnabled(true); }
void DropMud::Do() { enableCollider(*Mud1); }
void DropMud::Do2() { enableCollider(*Mud2); }
void DropMud::Do3() { enableCollider(*Mud3); }

} // namespace sw
