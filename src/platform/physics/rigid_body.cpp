/*
 * Gives a body's settings, velocities and forces to the physics world through its slot. Enabling
 * adds the body to the running world, but the library body behind the slot may not exist yet;
 * until it does, velocities are kept in the pending fields and forces are ignored. Setters that
 * reach a library body also wake it, because a sleeping one would not move. Angular velocity is in
 * degrees on the component's side and in radians in the library.
 */
#include "platform/physics/rigid_body.h"

#include <algorithm>

#include "platform/physics/physics_impl.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/value_checks.h"

namespace sw {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Null both for a body outside the world and for one whose slot has no library body yet, so
// callers need a single test.
btRigidBody* libraryBody(detail::BodySlot* slot) { return slot ? slot->rb.get() : nullptr; }
} // namespace

SW_REGISTER(RigidBody) {
    type.field("mass", &RigidBody::mass)
        .field("drag", &RigidBody::drag)
        .field("angularDrag", &RigidBody::angularDrag)
        .field("useGravity", &RigidBody::useGravity)
        .field("isKinematic", &RigidBody::isKinematic)
        .enumField("interpolation", &RigidBody::interpolation, {"None", "Interpolate"})
        .enumField("constraints", &RigidBody::constraints,
                   {"FreezePositionX", "FreezePositionY", "FreezePositionZ", "FreezeRotationX", "FreezeRotationY",
                    "FreezeRotationZ", "FreezePosition", "FreezeRotation", "FreezeAll"})
        .check([](const RigidBody& b, std::vector<FieldProblem>& out) {
            checks::positive(out, "mass", b.mass);
            checks::notNegative(out, "drag", b.drag);
            checks::notNegative(out, "angularDrag", b.angularDrag);
        })
        .method("freezeAll", &RigidBody::freezeAll)
        .method("freeNone", &RigidBody::freeNone);
}

// Copies the settings only. The slot stays null because it belongs to the original, and the
// pending velocities start at zero.
RigidBody::RigidBody(const RigidBody& o)
    : Behaviour(o), mass(o.mass), drag(o.drag), angularDrag(o.angularDrag), useGravity(o.useGravity),
      isKinematic(o.isKinematic), interpolation(o.interpolation), constraints(o.constraints) {}

// The slot is already null when the world went first, since its destructor clears it.
RigidBody::~RigidBody() {
    if (slot_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->remove(*this);
}

// Single axes use their enum value as the bit position; the grouped values set several bits at
// once. PositionY with Rotation gives 2 | 56 = 58, and listing an axis twice changes nothing.
int RigidBody::constraintBits() const {
    int bits = 0;
    for (Freeze f : constraints) {
        switch (f) {
        case Freeze::Position: bits |= 7; break;
        case Freeze::Rotation: bits |= 56; break;
        case Freeze::All: bits |= 63; break;
        default: bits |= 1 << static_cast<int>(f); break;
        }
    }
    return bits;
}

glm::vec3 RigidBody::velocity() const {
    if (btRigidBody* rb = libraryBody(slot_)) return detail::toGlm(rb->getLinearVelocity());
    return pendingVelocity_;
}

// The pending copy is written even for a live body; velocity() prefers the library's value as long
// as there is one.
void RigidBody::setVelocity(const glm::vec3& v) {
    pendingVelocity_ = v;
    if (btRigidBody* rb = libraryBody(slot_)) {
        rb->setLinearVelocity(detail::toBt(v));
        rb->activate(true);
    }
}

glm::vec3 RigidBody::angularVelocity() const {
    if (btRigidBody* rb = libraryBody(slot_)) return detail::toGlm(rb->getAngularVelocity()) / kDegToRad;
    return pendingAngular_;
}

void RigidBody::setAngularVelocity(const glm::vec3& degreesPerSecond) {
    pendingAngular_ = degreesPerSecond;
    if (btRigidBody* rb = libraryBody(slot_)) {
        // 180 degrees per second reaches the library as about 3.14159 radians per second.
        rb->setAngularVelocity(detail::toBt(degreesPerSecond * kDegToRad));
        rb->activate(true);
    }
}

void RigidBody::addForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* rb = libraryBody(slot_);
    if (!rb || isKinematic) return;
    // The linear factor scales each axis, and a factor of 0 removes it. It is applied here because
    // the two modes that write the velocity directly bypass the library's own use of it.
    const btVector3 f = detail::toBt(force) * rb->getLinearFactor();
    // The floor keeps the impulse division finite when the mass is zero or negative. An impulse of
    // 10 on a mass of 2 adds 5 metres per second.
    const float m = std::max(mass, 1e-6f);
    switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(f); break;
    case ForceMode::Acceleration: rb->applyCentralForce(f * m); break;
    case ForceMode::Impulse: rb->setLinearVelocity(rb->getLinearVelocity() + f / m); break;
    case ForceMode::VelocityChange: rb->setLinearVelocity(rb->getLinearVelocity() + f); break;
    }
    rb->activate(true);
}

void RigidBody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    btRigidBody* rb = libraryBody(slot_);
    if (!rb || isKinematic) return;
    addForce(force, mode);
    // The arm runs from the centre of mass to the point, so a push through the centre gives no
    // torque. A push of (0,0,10) at an arm of (1,0,0) gives (0,-10,0).
    const glm::vec3 arm = worldPoint - detail::toGlm(rb->getCenterOfMassPosition());
    const glm::vec3 torque = glm::cross(arm, force);
    // The turning part acts in the same mode as the push.
    addTorque(torque, mode);
}

void RigidBody::addTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* rb = libraryBody(slot_);
    if (!rb || isKinematic) return;
    const btVector3 t = detail::toBt(torque) * rb->getAngularFactor();
    switch (mode) {
    case ForceMode::Force: rb->applyTorque(t); break;
    case ForceMode::Acceleration: {
        // An angular acceleration whatever the inertia: scale by the inertia.
        const btVector3 inertia = rb->getInvInertiaDiagLocal();
        // The library stores inverse inertia, so dividing by it multiplies by the inertia: 3 with
        // an inverse of 0.5 becomes 6. An axis with an inverse of 0 can't turn and gets no torque,
        // which also avoids dividing by zero.
        btVector3 scaled(inertia.x() > 0 ? t.x() / inertia.x() : 0, inertia.y() > 0 ? t.y() / inertia.y() : 0,
                         inertia.z() > 0 ? t.z() / inertia.z() : 0);
        rb->applyTorque(scaled);
        break;
    }
    case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
    // Added straight to the library's velocity, so the value counts as radians per second, unlike
    // in setAngularVelocity().
    case ForceMode::VelocityChange: rb->setAngularVelocity(rb->getAngularVelocity() + t); break;
    }
    rb->activate(true);
}

// Empty when the body is not in the world; parts that are no longer alive are left out.
std::vector<Collider*> RigidBody::colliders() const {
    std::vector<Collider*> out;
    if (slot_)
        for (detail::ColliderSlot* c : slot_->parts)
            if (c->alive) out.push_back(c->collider);
    return out;
}

void RigidBody::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->add(*this);
}

void RigidBody::onDisable() {
    if (PhysicsWorld* w = PhysicsWorld::current(); w && slot_) w->remove(*this);
}

// Harmless after an earlier onDisable(), because removal has already cleared the slot.
void RigidBody::onDestroy() { onDisable(); }

namespace detail {
// Defined here as a member because slot_ is private and PhysicsImpl is a friend. Unlike the helper
// above, it also gives null for a slot that is no longer alive.
btRigidBody* PhysicsImpl::libraryBody(const RigidBody& b) { return b.slot_ && b.slot_->alive ? b.slot_->rb.get() : nullptr; }
} // namespace detail

} // namespace sw
