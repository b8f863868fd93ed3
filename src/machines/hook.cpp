/*
 * Reacts to a collision with a tagged object by making it a child of the hook and removing its
 * rigid body, so that it is carried and no longer simulated.
 */
#include "machines/hook.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigid_body.h"

namespace sw {

SW_REGISTER(Hook) {}

void Hook::onCollisionEntry(const Collision& collision) {
    Object& other = *collision.object;
    log("Collision with : " + other.name);
    if (other.tag != "PickAble") return;
    log("Collisio with obj");
    other.setParent(&object(), true);
    // An object without a body is still hung on the hook.
    if (RigidBody* body = other.getComponent<RigidBody>()) engine().world().destroy(*body);
}

} // namespace sw
