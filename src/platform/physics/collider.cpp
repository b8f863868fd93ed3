/*
 * Registers a collider's fields and value checks, and ties its lifetime to the current physics
 * world. Enabling adds it to the world; disabling, destroying and deleting take it out again.
 * Removal is asked for only while the slot is set, so these calls may follow one another.
 */
#include "platform/physics/collider.h"

#include "platform/core/object.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/physics_impl.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/value_checks.h"

namespace sw {

SW_REGISTER(Collider) {
    type.field("center", &Collider::center)
        .field("isTrigger", &Collider::isTrigger)
        .field("friction", &Collider::friction)
        .field("bounciness", &Collider::bounciness)
        .check([](const Collider& c, std::vector<FieldProblem>& out) {
            checks::notNegative(out, "friction", c.friction);
            checks::notNegative(out, "bounciness", c.bounciness);
            if (!LayerMatrix::valid(c.object().layer))
                out.push_back({"layer", "the object's layer " + num(c.object().layer) + " is not from 0 to 31, so it would meet nothing"});
        });
}

// The slot is left out on purpose: a copy starts outside the world instead of sharing its source's
// slot.
Collider::Collider(const Collider& o)
    : Behaviour(o), center(o.center), isTrigger(o.isTrigger), friction(o.friction), bounciness(o.bounciness) {}

Collider::~Collider() {
    if (slot_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->remove(*this);
}

RigidBody* Collider::attachedBody() const {
    // The slot's body answers first; without one, the nearest active and enabled body is searched
    // for, starting on the collider's own object.
    if (slot_ && slot_->body) return slot_->body->body;
    for (Object* o = &object(); o; o = o->parent())
        if (RigidBody* b = o->getComponent<RigidBody>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

void Collider::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->add(*this);
}

void Collider::onDisable() {
    if (PhysicsWorld* w = PhysicsWorld::current(); w && slot_) w->remove(*this);
}

void Collider::onDestroy() { onDisable(); }

} // namespace sw
