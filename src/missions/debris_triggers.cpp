#include "missions/debris_triggers.h"

#include "flow/counter.h"
#include "flow/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"

namespace sw {

SW_REGISTER(RemovoPartsCollider) {}
SW_REGISTER(RemoveParticles2) {}
SW_REGISTER(Hide) {}

namespace {
// The piece comes to rest where it landed and can no longer enter anything again.
void settle(Object& piece) {
    piece.getComponent<MeshCollider>()->setEnabled(false);
    piece.getComponent<RigidBody>()->isKinematic = true;
}
} // namespace

void RemovoPartsCollider::onTriggerEntry(Collider& other) {
    if (other.object().tag != "Particles") return;
    settle(other.object());
    Counter::Count += 1;
    log(num(Counter::Count) + "this is count");
}

void RemovoPartsCollider::onFrame(float) {
    if (Counter::Count < kPiecesToClear) return;
    GameManager::instance->LevelComplete();
    Counter::Count = 0;
}

void RemoveParticles2::onTriggerEntry(Collider& other) {
    if (other.object().tag != "Particles2") return;
    settle(other.object());
}

void Hide::onTriggerEntry(Collider& other) { other.object().setActive(false); }

} // namespace sw
