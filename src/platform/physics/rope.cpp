/*
 * Holds a body within a rope's length of a point on this object and stretches a drawn cable
 * between the two. While the rope is enabled, an action in the physics world corrects the end body
 * in each library step and reads the rope's fields as they stand, so a new extension counts from
 * the next step. Drawing is separate: the after-frame hook places the cable and leaves the bodies
 * alone. The world keeps a raw pointer to the action, so the action has to leave the world before
 * it is freed.
 */
#include "platform/physics/rope.h"

#include <algorithm>
#include <cmath>


#include "platform/core/object.h"
#include "platform/physics/physics_impl.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/value_checks.h"

namespace sw {

namespace {
// The turn that takes unit vector a onto unit vector b.
glm::quat fromTo(const glm::vec3& a, const glm::vec3& b) {
    const float c = glm::dot(a, b);
    // Nearly opposite vectors have no usable cross product and s would near 0. The half turn about
    // x is right for an a across x, such as the +y that onAfterFrame passes.
    if (c < -0.9999f) return glm::angleAxis(3.14159265f, glm::vec3(1, 0, 0));
    const glm::vec3 axis = glm::cross(a, b);
    // s is twice the cosine of half the angle. From +y to +x, c is 0 and s about 1.414, which
    // gives w 0.707 and z -0.707: a quarter turn about -z.
    const float s = std::sqrt((1 + c) * 2);
    return glm::normalize(glm::quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}
} // namespace

namespace detail {

// Inside each library step, after the bodies moved: an end further than the rope's length is put
// back on the sphere of that length and loses the speed that would take it further.
class RopeAction : public btActionInterface {
public:
    explicit RopeAction(Rope& rope) : rope_(rope) {}

    void updateAction(btCollisionWorld*, btScalar) override {
        RigidBody* end = rope_.end.get();
        btRigidBody* rb = end ? PhysicsImpl::libraryBody(*end) : nullptr;
        if (!rb || end->isKinematic) return;
        const btVector3 a = toBt(rope_.anchorPosition());
        const btTransform& pose = rb->getWorldTransform();
        const btVector3 r = pose.getBasis() * toBt(rope_.endAnchor);
        const btVector3 p = pose.getOrigin() + r;
        const btVector3 d = p - a;
        const float dist = d.length();
        const float limit = rope_.currentLength();
        // The second test keeps the division below from a zero distance when the rope's length is
        // 0.
        if (dist <= limit || dist < 1e-6f) return;
        const btVector3 n = d / dist;
        btTransform moved = pose;
        moved.setOrigin(pose.getOrigin() - n * (dist - limit));
        rb->setWorldTransform(moved);
        rb->setInterpolationWorldTransform(moved);
        const btVector3 v = rb->getVelocityInLocalPoint(r);
        const float outward = v.dot(n);
        if (outward > 0) {
            const btVector3 rn = r.cross(n);
            // k is the speed along n that a unit impulse at the tie point gives, spin included.
            // With r zero, a mass of 10 and an outward speed of 2, k is 0.1 and the impulse 20,
            // which just stops the outward motion.
            const float k = rb->getInvMass() + n.dot((rb->getInvInertiaTensorWorld() * rn).cross(r));
            if (k > 0) rb->applyImpulse(-n * (outward / k), r);
        }
        rb->activate(true);
    }
    void debugDraw(btIDebugDraw*) override {}

private:
    Rope& rope_;
};

} // namespace detail

SW_REGISTER(Rope) {
    type.field("end", &Rope::end)
        .field("anchor", &Rope::anchor)
        .field("endAnchor", &Rope::endAnchor)
        .field("length", &Rope::length)
        .field("maxExtension", &Rope::maxExtension)
        .optionalField("cable", &Rope::cable)
        .check([](const Rope& r, std::vector<FieldProblem>& out) {
            checks::notNegative(out, "length", r.length);
            checks::notNegative(out, "maxExtension", r.maxExtension);
        });
}

Rope::Rope() = default;
Rope::Rope(const Rope& o)
    : Behaviour(o), end(o.end), anchor(o.anchor), endAnchor(o.endAnchor), length(o.length), maxExtension(o.maxExtension),
      cable(o.cable), extension_(o.extension_) {}
Rope::~Rope() { onDisable(); }

// The inner max keeps the upper bound from falling below 0, where clamp would be undefined. At
// extension 9 of 10, extend(3) gives 10.
void Rope::extend(float signedLength) { extension_ = std::clamp(extension_ + signedLength, 0.0f, std::max(0.0f, maxExtension)); }

glm::vec3 Rope::anchorPosition() const { return transform().transformPoint(anchor); }

glm::vec3 Rope::endPosition() const {
    const RigidBody* e = end.get();
    return e ? e->transform().position() + e->transform().rotation() * endAnchor : anchorPosition();
}

void Rope::onEnable() {
    PhysicsWorld* w = PhysicsWorld::current();
    // A second call while the action is registered must not add another.
    if (!w || action_) return;
    action_ = std::make_unique<detail::RopeAction>(*this);
    w->impl().world.addAction(action_.get());
}

void Rope::onDisable() {
    if (!action_) return;
    if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().world.removeAction(action_.get());
    action_.reset();
}

void Rope::onAfterFrame() {
    Transform* t = cable.get();
    if (!t) return;
    const glm::vec3 a = anchorPosition(), b = endPosition();
    const glm::vec3 d = b - a;
    const float len = glm::length(d);
    t->setPosition((a + b) * 0.5f);
    // A cable of almost no length has no direction, so it keeps its last turn.
    if (len > 1e-5f) t->setRotation(fromTo(glm::vec3(0, 1, 0), d / len));
    glm::vec3 s = t->localScale();
    s.y = len;
    t->setLocalScale(s);
}

} // namespace sw
