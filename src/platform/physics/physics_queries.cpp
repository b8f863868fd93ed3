// Ray casts, overlap tests and the debug view's outlines, against the world as of the last step.
#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_impl.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace sw {

namespace {
// Nearest-hit ray callback that filters by layer mask and remembers which child of a compound
// shape was struck, so that raycast() can map the library's object back to one collider.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, std::uint32_t mask)
        : ClosestRayResultCallback(from, to), layerMask(mask) {}
    std::uint32_t layerMask;
    int child = -1;
    // Replaces the base test, which would also check the object's own mask against the ray's
    // group. Here the object's group bits alone decide, so what a layer collides with has no
    // effect on whether a ray sees it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layerMask) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a compound shape the library passes the child's index in m_triangleIndex; a plain
        // shape has no shape info and gives -1. Hits are reported only when nearer than the best
        // so far, so the value kept belongs to the closest one.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
};

// The range test must come before the shift, since shifting by a negative amount or by 32 or more
// is undefined. It also refuses the -1 that add() and layersChanged() put in a slot. With mask
// 0x300, layer 8 gives 3 & 1 and passes, while layer 10 gives 0.
bool inMask(std::uint32_t mask, int layer) { return layer >= 0 && layer < layers::kCount && ((mask >> layer) & 1u); }

// Two boxes meet only when their ranges overlap on all three axes. The comparisons are inclusive,
// so a box ending at x = 1 meets one that starts at x = 1.
bool boundsMeet(const btVector3& lo, const btVector3& hi, const detail::ColliderSlot& s) {
    return lo.x() <= s.aabbMax.x() && s.aabbMin.x() <= hi.x() && lo.y() <= s.aabbMax.y() && s.aabbMin.y() <= hi.y() &&
           lo.z() <= s.aabbMax.z() && s.aabbMin.z() <= hi.z();
}

// Shared by both overlap queries. The query slot is the caller's temporary and is not put in the
// collider list, so it can't find itself. Each matching collider is reported once, in list order.
std::vector<Collider*> overlapWith(detail::PhysicsImpl& im, detail::ColliderSlot& query, std::uint32_t mask,
                                   QueryTriggers triggers) {
    std::vector<Collider*> out;
    btVector3 lo, hi;
    query.shape->getAabb(query.pose, lo, hi);
    // The object holds a bare pointer to the shape and its own copy of the pose, so both must be
    // set before the exact test uses it. The slot owns the shape, which keeps the pointer valid
    // for the whole call.
    query.object.setCollisionShape(query.shape.get());
    query.object.setWorldTransform(query.pose);
    for (auto& sp : im.colliders) {
        detail::ColliderSlot& s = *sp;
        if (!s.alive || !s.shape || !inMask(mask, s.layer)) continue;
        if (s.trigger && triggers == QueryTriggers::Ignore) continue;
        // The bounds are recomputed from the current pose and stored in the shared slot, so a
        // query writes to the collider list although the public methods are const. The cheap
        // bounds test then spares most distant pairs the exact one.
        s.shape->getAabb(s.pose, s.aabbMin, s.aabbMax);
        if (boundsMeet(lo, hi, s) && detail::overlaps(im, query, s)) out.push_back(s.collider);
    }
    return out;
}
} // namespace

// Works in two passes over one callback: first the library's world, then the colliders which that
// world doesn't hold. Because both passes narrow the same closest fraction, the result is the
// nearest hit of the two.
std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                std::uint32_t layerMask, QueryTriggers triggers) const {
    const float len = glm::length(direction);
    // Written as a negation so that a NaN distance is refused along with zero and negative ones. A
    // zero direction has to go too, because the next line divides by its length.
    if (!(maxDistance > 0) || len <= 0) return std::nullopt;
    const glm::vec3 dir = direction / len;
    const btVector3 from = detail::toBt(origin), to = detail::toBt(origin + dir * maxDistance);
    ClosestRay cb(from, to, layerMask);
    impl_->world.rayTest(from, to, cb);
    // The child index matters here: one library object can stand for several colliders of a
    // compound body.
    const detail::ColliderSlot* hit = cb.hasHit() ? detail::colliderOf(cb.m_collisionObject, cb.child) : nullptr;
    // Triggers, when asked, and the solid parts of free bodies are not in the library's world.
    const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    for (auto& sp : impl_->colliders) {
        detail::ColliderSlot& s = *sp;
        if (!s.alive || !s.shape) continue;
        const bool free = !s.trigger && s.body && s.body->free;
        // Lets through triggers when the caller asked for them, and solid parts of free bodies
        // whatever the trigger setting. Everything else was covered by the first pass.
        if (!(s.trigger && triggers == QueryTriggers::Collide) && !free) continue;
        // rayTestSingle() doesn't call needsCollision(), so the layer has to be tested by hand. A
        // solid part of a free body goes by the layer of the body's object, a trigger by its own.
        if (!inMask(layerMask, free ? s.body->body->object().layer : s.layer)) continue;
        const btScalar before = cb.m_closestHitFraction;
        btCollisionWorld::rayTestSingle(fromT, toT, &s.object, s.shape.get(), s.pose, cb);
        // The fraction drops only if this collider was struck nearer than everything before it. On
        // a tie the earlier hit stays.
        if (cb.m_closestHitFraction < before) hit = &s;
    }
    if (!hit || !hit->alive || !cb.hasHit()) return std::nullopt;
    RaycastHit h;
    h.collider = hit->collider;
    h.object = &hit->collider->object();
    h.body = hit->body ? hit->body->body : nullptr;
    h.point = detail::toGlm(cb.m_hitPointWorld);
    h.normal = glm::normalize(detail::toGlm(cb.m_hitNormalWorld));
    // The fraction runs from 0 to 1 along the segment, and dir has unit length, so 0.25 of a 20
    // metre ray is 5 metres.
    h.distance = cb.m_closestHitFraction * maxDistance;
    return h;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask,
                                                   QueryTriggers triggers) const {
    // The slot is filled in like a real collider's, with description and library shape in
    // agreement, because the overlap test takes two slots. A sphere keeps its radius in extents.x.
    detail::ColliderSlot query;
    query.desc.kind = ColliderKind::Sphere;
    query.desc.extents = {radius, 0, 0};
    query.shape = std::make_unique<btSphereShape>(radius);
    query.pose = btTransform(btQuaternion::getIdentity(), detail::toBt(centre));
    return overlapWith(*impl_, query, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::overlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, std::uint32_t layerMask,
                                                QueryTriggers triggers) const {
    detail::ColliderSlot query;
    query.desc.kind = ColliderKind::Box;
    query.desc.extents = halfExtents;
    // btBoxShape takes half extents as well, so the same values serve both the description and the
    // shape without scaling.
    query.shape = std::make_unique<btBoxShape>(detail::toBt(halfExtents));
    query.pose = detail::toBt(centre, rotation);
    return overlapWith(*impl_, query, layerMask, triggers);
}

// Visits the live colliders that have a shape, then the stored contact points. The DebugShape is a
// local, so a visitor that wants to keep it must copy it.
void PhysicsWorld::forEachDebugShape(const std::function<void(const DebugShape&)>& visit) const {
    for (auto& sp : impl_->colliders) {
        const detail::ColliderSlot& s = *sp;
        if (!s.alive || !s.shape) continue;
        DebugShape d;
        d.position = detail::toGlm(s.pose.getOrigin());
        d.rotation = detail::toGlm(s.pose.getRotation());
        d.trigger = s.trigger;
        // False for kinematic bodies and also for colliders with no body at all.
        d.dynamic = s.body && !s.body->kinematic;
        switch (s.desc.kind) {
        case ColliderKind::Box: d.kind = DebugShape::Kind::Box; d.halfExtents = s.desc.extents; break;
        case ColliderKind::Sphere: d.kind = DebugShape::Kind::Sphere; d.radius = s.desc.extents.x; break;
        case ColliderKind::Capsule: {
            d.kind = DebugShape::Kind::Capsule;
            d.radius = s.desc.extents.x;
            d.halfHeight = s.desc.extents.y;
            // Outlines stand capsules on local y; turn x and z capsules onto it.
            const int axis = static_cast<int>(s.desc.extents.z);
            // The turn is multiplied on the right so that it happens in the capsule's own space,
            // before the pose. A quarter turn about z takes local y to -x, and one about x takes y
            // to z; the sign is harmless because a capsule is the same at both ends.
            if (axis == 0) d.rotation = d.rotation * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
            if (axis == 2) d.rotation = d.rotation * glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
            break;
        }
        default: {
            d.kind = DebugShape::Kind::Mesh;
            btVector3 lo, hi;
            // Bounds are taken in local space so that the drawn box turns with the mesh. They need
            // not be centred on the origin: from (0,0,0) to (2,4,2) the half extents are (1,2,1),
            // and the local centre (1,2,1) is carried through the pose to give the position.
            s.shape->getAabb(btTransform::getIdentity(), lo, hi);
            d.halfExtents = detail::toGlm((hi - lo) * 0.5f);
            d.position = detail::toGlm(s.pose * ((hi + lo) * 0.5f));
            break;
        }
        }
        visit(d);
    }
    for (const btVector3& p : impl_->contactPoints) {
        DebugShape d;
        d.kind = DebugShape::Kind::Contact;
        d.position = detail::toGlm(p);
        d.radius = 0.05f;
        visit(d);
    }
}

namespace physics {

// Forwards to the running world. Without one the answer is the same as for a miss, so callers
// can't tell the two apart.
std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  std::uint32_t layerMask, QueryTriggers triggers) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w ? w->raycast(origin, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

std::vector<Collider*> overlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask,
                                     QueryTriggers triggers) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w ? w->overlapSphere(centre, radius, layerMask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> overlapBox(const glm::vec3& centre, const glm::vec3& halfExtents, const glm::quat& rotation,
                                  std::uint32_t layerMask, QueryTriggers triggers) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w ? w->overlapBox(centre, halfExtents, rotation, layerMask, triggers) : std::vector<Collider*>{};
}

} // namespace physics
} // namespace sw
