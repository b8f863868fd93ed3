#include "missions/debris_triggers.h"

#include "flow/counter.h"
#include "flow/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/collider.h"

namespace sw {

SW_REGISTER(RemovoPartsCollider) {}
SW_REGISTER(RemoveParticles2) {}
SW_REGISTER(Hide) {}

namespace {
// The piece comes to rest where it landed and can no longer enter anything again. The collider
// switched off is the one that came in, whatever its shape: the pieces of the old building are
// boxes, which stack steadier than hulls.
void settle(Collider& entering) {
    entering.setEnabled(false);
    entering.object().getComponent<RigidBody>()->isKinematic = true;
}
} // namespace

void RemovoPartsCollider::onTriggerEntry(Collider& other) {
    if (other.object().tag != "Particles") return;
    settle(other);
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
    settle(other);
}

void Hide::onTriggerEntry(Collider& other) { other.object().setActive(false); }

} // namespace sw
