// Before a step: colliders find their bodies, shapes follow their fields and scale, bodies follow
// their settings, kinematic bodies and static colliders take their transforms. After it: dynamic
// bodies write their poses back.
#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/physics_impl.h"
#include "platform/physics/rigid_body.h"

namespace sw::detail {

namespace {
// The step damping() is solved for. Bullet scales velocity by (1 - damping)^step, so a drag of 1
// becomes 1 - 1.02^-50, about 0.63, and a step of 0.02 s then divides the velocity by 1.02.
constexpr float kStep = 0.02f;

// The layer's bit, 8 for layer 3. A layer out of range gets no bit, and the library's filter then
// lets it touch nothing.
int groupOf(int layer) { return layer >= 0 && layer < layers::kCount ? static_cast<int>(1u << layer) : 0; }
int maskOf(const LayerMatrix& m, int layer) { return static_cast<int>(m.mask(layer)); }

// The collider's pose in its body's frame, with the shape's centre applied in the collider's own
// axes. On the body's own object the rotation is an exact identity, not a product with rounding in
// it, which the exact single-shape test in rebuildBody depends on.
btTransform localPose(const ColliderSlot& slot, const BodySlot& body) {
    const Transform& ct = slot.collider->transform();
    const btVector3 center = toBt(slot.desc.center);
    if (&ct.object() == &body.body->object()) return btTransform(btQuaternion::getIdentity(), center);
    const Transform& bt = body.body->transform();
    const glm::quat inv = glm::inverse(bt.rotation());
    const glm::vec3 p = inv * (ct.position() - bt.position());
    const glm::quat q = inv * ct.rotation();
    return btTransform(toBt(q), toBt(p)) * btTransform(btQuaternion::getIdentity(), center);
}

bool samePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] && a.getBasis()[1] == b.getBasis()[1] &&
           a.getBasis()[2] == b.getBasis()[2];
}

// The damping that divides the velocity by (1 + drag * step) each step.
float damping(float drag) { return drag <= 0 ? 0.0f : 1.0f - std::pow(1.0f + drag * kStep, -1.0f / kStep); }
} // namespace

// The nearest living body, from the collider's own object upwards; null makes the collider static.
BodySlot* PhysicsImpl::ownerOf(const Collider& c) {
    for (Object* o = &c.object(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* b = dynamic_cast<RigidBody*>(comp.get()); b && b->slot_ && b->slot_->alive) return b->slot_;
    return nullptr;
}

// For a static collider this takes it out of the world, and syncIn adds it again if it still
// belongs there. For a body's collider it marks the body to be rebuilt.
void PhysicsImpl::detachFromWorld(ColliderSlot& slot) {
    if (slot.inWorld) {
        world.removeCollisionObject(&slot.object);
        slot.inWorld = false;
    }
    if (slot.body) slot.body->dirty = true;
}

// The slot is only marked dead here. Its body's parts and compound may still point at it until
// syncIn has rebuilt them, and compact frees it after that.
void PhysicsImpl::removeSlot(ColliderSlot& slot) {
    ++colliderSetVersion;
    detachFromWorld(slot);
    slot.alive = false;
    slot.collider = nullptr;
}

// The colliders outlive their body, so their links to it are cut here, and ownershipDirty makes
// syncIn look for new owners.
void PhysicsImpl::removeSlot(BodySlot& slot) {
    if (slot.rb && slot.rb->isInWorld()) world.removeRigidBody(slot.rb.get());
    for (ColliderSlot* part : slot.parts) {
        part->body = nullptr;
        part->childIndex = -1;
    }
    slot.parts.clear();
    slot.solids.clear();
    slot.alive = false;
    slot.body = nullptr;
    ownershipDirty = true;
}

void PhysicsImpl::compact() {
    std::erase_if(colliders, [](const std::unique_ptr<ColliderSlot>& s) { return !s->alive; });
    std::erase_if(bodies, [](const std::unique_ptr<BodySlot>& s) { return !s->alive; });
}

// Builds the body's shape from the parts syncIn has gathered. An existing library body is kept and
// given the new shape, so its pose and velocity survive; it leaves the world first, and
// applySettings puts it back if it belongs there.
void PhysicsImpl::rebuildBody(BodySlot& body, const LayerMatrix& layers) {
    body.dirty = false;
    body.solids.clear();

    if (body.rb && body.rb->isInWorld()) world.removeRigidBody(body.rb.get());
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.parts.size()));
    for (ColliderSlot* part : body.parts) {
        part->childIndex = -1;
        if (part->trigger) continue;
        // A solid's index in solids is also its child index in the compound, which syncIn uses to
        // move it. Triggers keep -1 and add nothing to the shape.
        part->childIndex = static_cast<int>(body.solids.size());
        body.solids.push_back(part);
        compound->addChildShape(part->local, part->shape.get());
    }
    // A body of one collider centred on its origin (most loads) has that collider's shape itself:
    // cheaper to collide, and the library sweeps only such single shapes against tunnelling.
    const bool single = body.solids.size() == 1 && body.solids[0]->local.getOrigin().isZero() &&
                        body.solids[0]->local.getBasis() == btMatrix3x3::getIdentity() &&
                        body.solids[0]->shape->isConvex();
    btCollisionShape* shape = single ? body.solids[0]->shape.get() : compound.get();
    body.single = single;
    float ccd = 0;
    if (body.solids.empty()) {
        body.inertia = btVector3(0.1f, 0.1f, 0.1f);   // a ball of 0.5 m for a body of triggers alone
    } else {
        // Worked out for a mass of 1, so that applySettings can multiply it by the real mass
        // without asking the shape again.
        shape->calculateLocalInertia(1, body.inertia);
        // A body that moves more than half its thickness in a step is swept, so that it cannot
        // pass through a thin wall or the ground between two steps.
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        // A box of 1 x 0.4 x 2 m gives about 0.2: it is swept once it moves more than 0.2 m in a
        // step, which at 0.02 s is 10 m/s, with a sphere of radius 0.16 that fits inside it.
        ccd = std::min({half.x(), half.y(), half.z()});
    }

    const Transform& t = body.body->transform();
    if (!body.rb) {
        // Set before construction, because the library body reads its first pose from the motion
        // state.
        body.motion.pose = toBt(t.position(), t.rotation());
        btRigidBody::btRigidBodyConstructionInfo info(1, &body.motion, shape, body.inertia);
        body.rb = std::make_unique<btRigidBody>(info);
        body.rb->setUserIndex(kBodyObject);
        body.rb->setUserPointer(&body);
        // Gravity is set per body; the machines' parts do not spin fast enough to need gyroscopic terms.
        body.rb->setFlags((body.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY) & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        body.rb->setLinearVelocity(toBt(body.body->pendingVelocity_));
        body.rb->setAngularVelocity(toBt(body.body->pendingAngular_ * (3.14159265358979f / 180.0f)));
        // Recorded as already written, so that syncIn does not take the first pose for a move made
        // by code.
        body.writtenPosition = t.position();
        body.writtenRotation = t.rotation();
        body.previousPosition = body.writtenPosition;
        body.previousRotation = body.writtenRotation;
    } else {
        body.rb->setCollisionShape(shape);
    }
    body.rb->setCcdMotionThreshold(ccd);
    body.rb->setCcdSweptSphereRadius(ccd * 0.8f);
    // Replaced only after the body has its new shape, since until then it may still point into the
    // old compound.
    body.compound = std::move(compound);
    body.mass = -1;   // settings again, with the new inertia
    body.layer = -1;
    applySettings(body, layers);
}

// Compares the fields with the values last applied and passes on only what differs. Callers force
// a setting through by spoiling its cached value, as rebuildBody does with mass and layer.
void PhysicsImpl::applySettings(BodySlot& body, const LayerMatrix& layers) {
    RigidBody& rb = *body.body;
    btRigidBody& lib = *body.rb;
    bool readd = false;
    if (rb.mass != body.mass || rb.isKinematic != body.kinematic) {
        readd = readd || rb.isKinematic != body.kinematic || body.mass < 0;
        body.mass = rb.mass;
        body.kinematic = rb.isKinematic;
        if (rb.isKinematic) {
            lib.setCollisionFlags(lib.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            lib.setMassProps(0, btVector3(0, 0, 0));
            lib.setLinearVelocity(btVector3(0, 0, 0));
            lib.setAngularVelocity(btVector3(0, 0, 0));
            // A sleeping kinematic body would stop following its transform, so it is kept awake.
            lib.setActivationState(DISABLE_DEACTIVATION);
            // setMotionState reads the pose at once; without this line the body would jump to
            // whatever the motion state last held.
            body.motion.pose = lib.getWorldTransform();
            lib.setMotionState(&body.motion);
        } else {
            // The library takes a mass of 0 for a static body, so a dynamic one keeps at least a
            // tiny mass.
            const float m = std::max(rb.mass, 1e-6f);
            lib.setCollisionFlags(lib.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            // A dynamic body's pose is its own; the vehicles read it from the body, not a copy.
            lib.setMotionState(nullptr);
            lib.setMassProps(m, body.inertia * m);
            lib.forceActivationState(ACTIVE_TAG);
            lib.setDeactivationTime(0);
        }
        lib.updateInertiaTensor();
        // The library stores gravity as a force, acceleration times mass, so a new mass needs it
        // set again. Inverting the cached flag makes the next test succeed.
        body.gravity = !rb.useGravity;   // set again below
    }
    if (rb.useGravity != body.gravity) {
        body.gravity = rb.useGravity;
        lib.setGravity(rb.useGravity ? world.getGravity() : btVector3(0, 0, 0));
        lib.activate(true);
    }
    if (rb.drag != body.drag || rb.angularDrag != body.angularDrag) {
        body.drag = rb.drag;
        body.angularDrag = rb.angularDrag;
        lib.setDamping(damping(rb.drag), damping(rb.angularDrag));
    }
    if (const int bits = rb.constraintBits(); bits != body.constraints) {
        body.constraints = bits;
        // Bits 1, 2 and 4 lock movement along x, y and z; 8, 16 and 32 lock rotation about them.
        // Bits of 5 give a linear factor of (0, 1, 0). The factors hold back only new impulses, so
        // the velocity the body already has is multiplied too.
        const btVector3 linear(bits & 1 ? 0 : 1, bits & 2 ? 0 : 1, bits & 4 ? 0 : 1);
        const btVector3 angular(bits & 8 ? 0 : 1, bits & 16 ? 0 : 1, bits & 32 ? 0 : 1);
        lib.setLinearFactor(linear);
        lib.setAngularFactor(angular);
        lib.setLinearVelocity(lib.getLinearVelocity() * linear);
        lib.setAngularVelocity(lib.getAngularVelocity() * angular);
        lib.activate(true);
    }
    const float friction = body.solids.empty() ? 0.6f : body.solids.front()->collider->friction;
    if (friction != body.friction) {
        body.friction = friction;
        lib.setFriction(friction);
        lib.setRollingFriction(0);
        lib.setRestitution(body.solids.empty() ? 0.0f : body.solids.front()->collider->bounciness);
    }
    const int layer = rb.object().layer;
    if (layer != body.layer) {
        body.layer = layer;
        // The filter bits are fixed when a body is added, so a new layer takes effect only by
        // removing it and adding it again.
        readd = true;
    }
    if (body.free) {
        if (lib.isInWorld()) world.removeRigidBody(&lib);
    } else if (readd || !lib.isInWorld()) {
        if (lib.isInWorld()) world.removeRigidBody(&lib);
        world.addRigidBody(&lib, groupOf(layer), maskOf(layers, layer));
        lib.setGravity(rb.useGravity ? world.getGravity() : btVector3(0, 0, 0));
    }
}

// Moves the bodies syncIn found nothing for to collide with, which are kept out of the library's
// world. Kinematic ones are passed over, as syncIn has already placed them.
void PhysicsImpl::stepFree(float step) {
    // The library's own integration, in the order its world steps a body that meets nothing.
    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        if (!b.alive || !b.free || !b.rb || b.kinematic) continue;
        btRigidBody& rb = *b.rb;
        rb.applyGravity();
        // Before the velocities are integrated, so this step's gravity is not damped until the
        // next one.
        if (rb.getLinearDamping() > 0 || rb.getAngularDamping() > 0) rb.applyDamping(step);
        rb.integrateVelocities(step);
        btTransform next;
        rb.predictIntegratedTransform(step, next);
        rb.proceedToTransform(next);
        // Forces add up until they are cleared; left in place, this step's gravity would act again
        // in the next.
        rb.clearForces();
    }
}

// The order matters. Removals come first, then the colliders, whose changes mark bodies dirty,
// then the rebuilding of those bodies. Only then are the solids known that decide which bodies are
// free, and settings and poses follow. Dead slots are freed last, when no rebuilt body points at
// them.
void PhysicsImpl::syncIn(const LayerMatrix& layers, std::uint64_t structureVersion) {
    // Bodies being destroyed leave at once; their colliders become static or join a body above.
    for (auto& b : bodies)
        if (b->alive && b->body->destroyPending()) {
            // Kept aside because removeSlot clears the slot's pointer, and the component must
            // still be told that its slot is gone.
            RigidBody* rb = b->body;
            removeSlot(*b);
            rb->slot_ = nullptr;
        }
    for (auto& c : colliders)
        if (c->alive && c->collider->destroyPending()) {
            Collider* col = c->collider;
            removeSlot(*c);
            col->slot_ = nullptr;
        }

    // Climbing the parents of all colliders is costly, so it is done only when the structure has
    // changed or a body has gone. Tested after the removals above, which raise the flag
    // themselves.
    const bool owners = ownershipDirty || structureVersion != seenStructure;
    ownershipDirty = false;
    seenStructure = structureVersion;

    for (auto& sp : colliders) {
        ColliderSlot& s = *sp;
        if (!s.alive) continue;
        const Collider& c = *s.collider;
        bool rebuild = false;
        if (owners) {
            BodySlot* owner = ownerOf(c);
            if (owner != s.body) {
                detachFromWorld(s);
                s.body = owner;
                s.childIndex = -1;
                if (owner) owner->dirty = true;
                rebuild = s.desc.kind == ColliderKind::StaticMesh;
            }
        }
        const ShapeDesc d = describe(c);
        const auto* mesh = dynamic_cast<const MeshCollider*>(&c);
        const bool pointsChanged = mesh && mesh->shape == MeshColliderShape::Points && mesh->points != s.meshPoints;
        if (!s.shape || d != s.desc || rebuild || pointsChanged) {
            detachFromWorld(s);
            s.desc = d;
            if (pointsChanged) s.meshPoints = mesh->points;
            buildShape(s);
        }
        if (c.isTrigger != s.trigger) {
            detachFromWorld(s);
            s.trigger = c.isTrigger;
            ++colliderSetVersion;
        }
        const int layer = c.object().layer;
        if (layer != s.layer) {
            // Only a static collider has filter bits of its own in the world; one on a body
            // collides under the layer of the body's object.
            if (!s.body) detachFromWorld(s);
            s.layer = layer;
        }
        if (s.body) {
            const btTransform local = localPose(s, *s.body);
            if (!samePose(local, s.local)) {
                s.local = local;
                // A single shape sits at the body's origin and cannot be offset, so the body must
                // be rebuilt. In a compound it is enough to move the child, and its bounds are
                // recalculated once, just below.
                if (s.body->single && s.childIndex >= 0) s.body->dirty = true;   // a compound now
                if (!s.body->dirty && s.childIndex >= 0) s.body->compound->updateChildTransform(s.childIndex, local, false);
                if (s.childIndex >= 0) s.body->compound->recalculateLocalAabb();
            }
            continue;
        }
        // A static collider: it goes where its transform is.
        const Transform& t = c.transform();
        const glm::vec3 p = t.position();
        const glm::quat q = t.rotation();
        const bool moved = p != s.seenPosition || q != s.seenRotation;
        // A collider out of the world gets its pose afresh even if it has not moved, because its
        // centre may have changed with its shape. Triggers are never added, so theirs is set each
        // time.
        if (moved || !s.inWorld) {
            s.seenPosition = p;
            s.seenRotation = q;
            s.pose = toBt(p, q) * btTransform(btQuaternion::getIdentity(), toBt(s.desc.center));
            s.object.setWorldTransform(s.pose);
        }
        s.object.setFriction(c.friction);
        s.object.setRestitution(c.bounciness);
        if (!s.trigger && !s.inWorld) {
            world.addCollisionObject(&s.object, groupOf(layer), maskOf(layers, layer));
            s.inWorld = true;
        } else if (moved && s.inWorld) {
            world.updateSingleAabb(&s.object);
        }
    }

    // The parts of the bodies to build again, gathered in one pass, in the colliders' order.
    for (auto& bp : bodies)
        if (bp->alive && (bp->dirty || !bp->rb)) bp->parts.clear();
    for (auto& c : colliders)
        if (c->alive && c->body && (c->body->dirty || !c->body->rb)) c->body->parts.push_back(c.get());
    for (auto& bp : bodies)
        if (bp->alive && (bp->dirty || !bp->rb)) rebuildBody(*bp, layers);

    solidsOnLayer.fill(0);
    // Static colliders count under their own layer, a body's solids under the layer of the body's
    // object, to match the filters they are added with. Triggers do not count.
    auto countSolids = [this](int layer, int n) {
        if (layer >= 0 && layer < layers::kCount) solidsOnLayer[static_cast<std::size_t>(layer)] += n;
    };
    for (auto& c : colliders)
        if (c->alive && !c->body && !c->trigger) countSolids(c->layer, 1);
    for (auto& b : bodies)
        if (b->alive) countSolids(b->body->object().layer, static_cast<int>(b->solids.size()));

    std::uint32_t layersWithSolids = 0;
    for (int l = 0; l < layers::kCount; ++l)
        if (solidsOnLayer[static_cast<std::size_t>(l)] > 0) layersWithSolids |= 1u << l;

    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        if (!b.alive) continue;
        const int layer = b.body->object().layer;
        std::uint32_t others = layersWithSolids;
        // A body does not collide with itself, so its own layer drops out when it holds no solids
        // but the body's. With two solids on layer 3 and a count of 2, bit 3 goes; if the layer's
        // mask then meets no other occupied layer, the body is free.
        if (LayerMatrix::valid(layer) && solidsOnLayer[static_cast<std::size_t>(layer)] <= static_cast<int>(b.solids.size()))
            others &= ~(1u << layer);
        const bool free = b.solids.empty() || (layers.mask(layer) & others) == 0;
        if (free != b.free) {
            b.free = free;
            b.layer = -1;   // in or out of the library's world again
        }
        applySettings(b, layers);
        const Transform& t = b.body->transform();
        const glm::vec3 p = t.position();
        const glm::quat q = t.rotation();
        if (b.kinematic) {
            b.motion.pose = toBt(p, q);
            // In the world the library fetches the pose from the motion state by itself; for a
            // free body nothing does, so it is set directly.
            if (b.free) {
                b.rb->setWorldTransform(b.motion.pose);
                b.rb->setInterpolationWorldTransform(b.motion.pose);
            }
        } else if (p != b.writtenPosition || q != b.writtenRotation) {
            // Moved by code: the body jumps there and keeps its velocity.
            const btTransform pose = toBt(p, q);
            b.rb->setWorldTransform(pose);
            b.rb->setInterpolationWorldTransform(pose);
            b.rb->activate(true);
            b.writtenPosition = p;
            b.writtenRotation = q;
            if (b.rb->isInWorld()) world.updateSingleAabb(b.rb.get());
        }
        // The pose the step starts from, taken after any jump above so that the jump does not
        // count as movement within the step.
        b.previousPosition = toGlm(b.rb->getWorldTransform().getOrigin());
        b.previousRotation = toGlm(b.rb->getWorldTransform().getRotation());
    }
    compact();
}

// Kinematic bodies are left out, as their transforms lead, and so are sleeping ones, whose
// transforms already hold the pose.
void PhysicsImpl::syncOut() {
    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        if (!b.alive || !b.rb) continue;
        const btTransform& pose = b.rb->getWorldTransform();
        if (!b.kinematic && b.rb->isActive()) {
            Transform& t = b.body->transform();
            t.setPosition(toGlm(pose.getOrigin()));
            // Read back from the transform, not copied from the pose: syncIn compares exactly and
            // would take any rounding in between for a move made by code.
            b.writtenPosition = t.position();
            // Most bodies do not turn in most steps; their rotation is left as it was.
            if (const glm::quat q = toGlm(pose.getRotation()); q != b.libraryRotation) {
                b.libraryRotation = q;
                t.setRotation(q);
                b.writtenRotation = t.rotation();
            }
        }
        // Done for kinematic and sleeping bodies as well, and for triggers, which have no other
        // source for their pose while on a body.
        for (ColliderSlot* part : b.parts) part->pose = pose * part->local;
    }
}

} // namespace sw::detail
