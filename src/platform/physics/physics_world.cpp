/*
 * Ties Collider and RigidBody components to slots owned by the implementation object and runs them
 * through each physics step. add() only records a slot and marks ownership as dirty;
 * simulatePhysics() then syncs in, steps, syncs out and finds the trigger and contact pairs.
 * deliverPhysicsEvents() hands out events afterwards, and advancePlayback() blends drawn poses
 * between steps. Component and slot point at each other, so removal and the destructor must clear
 * the component's pointer.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_impl.h"
#include "platform/physics/rigid_body.h"

namespace sw {

namespace {
PhysicsWorld* running = nullptr;
} // namespace

namespace detail {

// Each side's group must be in the other's mask; if either refuses, the pair is dropped before any
// contact work.
bool PhysicsImpl::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    // Static and kinematic things never push each other; only pairs with a dynamic body matter.
    auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    return !(oa->isStaticOrKinematicObject() && ob->isStaticOrKinematicObject());
}

PhysicsImpl::PhysicsImpl() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Sleeping bodies keep their bounds; only moving ones are refitted each step.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = 10;
}

// The library's world holds bare pointers to these objects, so they have to leave it before their
// slots are destroyed.
PhysicsImpl::~PhysicsImpl() {
    for (auto& b : bodies)
        if (b->rb && b->rb->isInWorld()) world.removeRigidBody(b->rb.get());
    for (auto& c : colliders)
        if (c->inWorld) world.removeCollisionObject(&c->object);
}

} // namespace detail

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<detail::PhysicsImpl>()) {
    assert(!running && "one physics world at a time");
    running = this;
    impl_->world.setGravity(detail::toBt(gravity_));
    engine_.addSubsystem(*this);
    // Bodies and colliders already alive join now.
    engine_.world().forEachObject([this](Object& o) {
        if (!o.activeInHierarchy()) return true;
        for (RigidBody* b : o.getComponents<RigidBody>())
            if (b->isActiveAndEnabled()) add(*b);
        for (Collider* c : o.getComponents<Collider>())
            if (c->isActiveAndEnabled()) add(*c);
        return true;
    });
}

// Components can outlive the world. Their slot pointers are cleared while the slots still exist,
// so that a later RigidBody destructor finds null and does nothing.
PhysicsWorld::~PhysicsWorld() {
    engine_.removeSubsystem(*this);
    for (auto& c : impl_->colliders)
        if (c->alive && c->collider) c->collider->slot_ = nullptr;
    for (auto& b : impl_->bodies)
        if (b->alive && b->body) b->body->slot_ = nullptr;
    impl_.reset();
    running = nullptr;
}

PhysicsWorld* PhysicsWorld::current() { return running; }

void PhysicsWorld::setGravity(const glm::vec3& g) {
    gravity_ = g;
    impl_->world.setGravity(detail::toBt(g));
    // The library passes new gravity on to awake bodies only. This loop reaches sleeping ones too
    // and wakes them, so a body at rest reacts to the change. It skips bodies whose gravity flag
    // is off.
    for (auto& b : impl_->bodies)
        if (b->alive && b->rb && b->gravity) {
            b->rb->setGravity(detail::toBt(g));
            b->rb->activate(true);
        }
}

// -1 lies outside the layers 0 to 31, so no stored value can match a real layer afterwards.
void PhysicsWorld::layersChanged() {
    for (auto& b : impl_->bodies) b->layer = -1;
    for (auto& c : impl_->colliders) c->layer = -1;
}

void PhysicsWorld::add(Collider& c) {
    // Adding twice is harmless.
    if (c.slot_) return;
    auto slot = std::make_unique<detail::ColliderSlot>();
    slot->collider = &c;
    slot->handle = c.handle();
    slot->id = impl_->nextId++;
    slot->layer = -1;
    slot->object.setUserIndex(detail::kColliderObject);
    // Leads from a library object back to its slot. The slot lives on the heap, so its address
    // holds when the vector grows or the pointer is moved.
    slot->object.setUserPointer(slot.get());
    c.slot_ = slot.get();
    impl_->colliders.push_back(std::move(slot));
    ++impl_->colliderSetVersion;
    impl_->ownershipDirty = true;
}

void PhysicsWorld::remove(Collider& c) {
    if (!c.slot_) return;
    impl_->removeSlot(*c.slot_);
    c.slot_ = nullptr;
}

void PhysicsWorld::add(RigidBody& b) {
    if (b.slot_) return;
    auto slot = std::make_unique<detail::BodySlot>();
    slot->body = &b;
    slot->handle = b.handle();
    slot->id = impl_->nextId++;
    b.slot_ = slot.get();
    impl_->bodies.push_back(std::move(slot));
    impl_->ownershipDirty = true;
}

void PhysicsWorld::remove(RigidBody& b) {
    if (!b.slot_) return;
    detail::BodySlot& slot = *b.slot_;
    // Must be read before removeSlot(). The library turns in radians per second and the component
    // stores degrees, so 3.14159 becomes 180.
    if (slot.rb) {
        b.pendingVelocity_ = detail::toGlm(slot.rb->getLinearVelocity());
        b.pendingAngular_ = detail::toGlm(slot.rb->getAngularVelocity()) * (180.0f / 3.14159265358979f);
    }
    impl_->removeSlot(slot);
    b.slot_ = nullptr;
}

void PhysicsWorld::simulatePhysics(Engine& engine, float step) {
    detail::PhysicsImpl& im = *impl_;
    im.syncIn(layers_, engine.world().structureVersion());
    im.stepFree(step);
    // With zero substeps the library advances once by exactly the given step and keeps no leftover
    // time of its own.
    im.world.stepSimulation(step, 0, step);
    im.syncOut();

    im.pending.clear();
    im.triggersNow.clear();
    im.contactsNow.clear();
    im.findTriggers(layers_, im.triggersNow);
    im.findContacts(layers_, im.contactsNow);
    // After the swap the pair lists hold this step's results. The old lists are cleared at the
    // start of the next pass, which reuses their storage.
    std::swap(im.triggerPairs, im.triggersNow);
    std::swap(im.contactPairs, im.contactsNow);

    im.simulatedUntil += step;
    const double now = engine.time().now();
    // Pulls the simulated time back to the clock when it lags by more than a step or runs ahead.
    // With a 0.02 step, a clock at 1.00 and a simulated time of 0.97, the gap of 0.03 resets it to
    // 1.00.
    if (now - im.simulatedUntil > step || now < im.simulatedUntil) im.simulatedUntil = now;
}

void PhysicsWorld::deliverPhysicsEvents(Engine&) { impl_->deliver(); }

void PhysicsWorld::advancePlayback(Engine& engine, float, float) {
    // Drawn poses blend between the last two steps; headless nothing is drawn, so poses stay the
    // simulated ones and runs stay the same whatever the frame rate.
    if (engine.headless()) return;
    // With the last step ending at 1.000 and the clock at 1.005, alpha is 0.25, a quarter of the
    // way from the previous pose. The clamp prevents extrapolation past the last step.
    const float alpha = std::clamp(static_cast<float>((engine.time().now() - impl_->simulatedUntil) / kStep), 0.0f, 1.0f);
    for (auto& b : impl_->bodies) {
        if (!b->alive || !b->rb || b->kinematic || b->body->interpolation != Interpolation::Interpolate) continue;
        const btTransform& t = b->rb->getWorldTransform();
        const glm::vec3 p = glm::mix(b->previousPosition, detail::toGlm(t.getOrigin()), alpha);
        const glm::quat q = glm::slerp(b->previousRotation, detail::toGlm(t.getRotation()), alpha);
        Transform& tr = b->body->transform();
        tr.setPosition(p);
        tr.setRotation(q);
        // Read back from the transform rather than copied from p and q, since setting and getting
        // a pose can round it.
        b->writtenPosition = tr.position();
        b->writtenRotation = tr.rotation();
    }
}

// Events found but not yet delivered are dropped together with the remembered pairs.
void PhysicsWorld::sceneUnloading(Engine&) {
    impl_->triggerPairs.clear();
    impl_->contactPairs.clear();
    impl_->pending.clear();
}

// Dead slots can still be in the list, so its size would count too many.
std::size_t PhysicsWorld::bodyCount() const {
    return static_cast<std::size_t>(std::count_if(impl_->bodies.begin(), impl_->bodies.end(), [](auto& b) { return b->alive; }));
}

std::size_t PhysicsWorld::colliderCount() const {
    return static_cast<std::size_t>(
        std::count_if(impl_->colliders.begin(), impl_->colliders.end(), [](auto& c) { return c->alive; }));
}

} // namespace sw
