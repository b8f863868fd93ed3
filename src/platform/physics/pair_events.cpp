// Contacts from the library's manifolds, and the delivery of new trigger overlaps and contacts to
// the behaviours of both objects and of the objects that own their bodies.
#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/physics_impl.h"
#include "platform/physics/rigid_body.h"

namespace sw::detail {

namespace {
// The library keeps points a little apart; closer than this counts as touching.
constexpr float kTouching = 0.01f;

// Linear velocity only, so spin adds nothing; a collider without a library body counts as at rest.
btVector3 velocityOf(const ColliderSlot& s) {
    return s.body && s.body->rb ? s.body->rb->getLinearVelocity() : btVector3(0, 0, 0);
}

bool dynamicBody(const ColliderSlot& s) { return s.body && !s.body->kinematic; }

// Events hold handles rather than pointers because a collider may be gone by the time they are
// delivered. The cast relies on the handle having been taken from a collider.
Collider* resolve(Handle h) {
    auto* c = static_cast<Component*>(HandleTable::get().resolve(h, HandleTable::Kind::Component));
    return static_cast<Collider*>(c);
}

bool takesPart(const Collider* c) { return c && c->simulated() && c->isActiveAndEnabled(); }

// Runs `call` on every behaviour of the collider's object with that hook, then on those of the
// object that owns its body, while both colliders still take part.
template <class Call>
void send(Collider& self, Collider& other, std::uint32_t hook, Call&& call) {
    Object* targets[2] = {&self.object(), nullptr};
    // The body's object is added only when it differs from the collider's own, otherwise its
    // behaviours would get the same event twice.
    if (RigidBody* body = self.attachedBody(); body && &body->object() != &self.object()) targets[1] = &body->object();
    for (Object* target : targets) {
        if (!target) continue;
        const auto& comps = target->components();
        // Walks by index and reads the size on each pass, because a hook may change the list of
        // components.
        for (std::size_t i = 0; i < comps.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(comps[i].get());
            if (!b || !(b->type().hooks & hook) || !b->isActiveAndEnabled()) continue;
            // Checked before each call, since the hook that ran just before may have disabled
            // either collider; the rest of the delivery is then dropped.
            if (!takesPart(&self) || !takesPart(&other)) return;
            call(*b);
        }
    }
}
} // namespace

ColliderSlot* colliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<ColliderSlot*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    auto* body = static_cast<BodySlot*>(object->getUserPointer());
    // For a compound shape the child index picks the solid. An index out of range still gives an
    // answer when the body has exactly one solid, and nullptr when the choice would be ambiguous.
    if (childIndex >= 0 && childIndex < static_cast<int>(body->solids.size())) return body->solids[childIndex];
    return body->solids.size() == 1 ? body->solids.front() : nullptr;
}

// Works in two passes: the first collects each touching pair once, with the place of its first
// point; the second appends the sorted keys to `now` and queues an event for pairs that are not in
// contactPairs.
void PhysicsImpl::findContacts(const LayerMatrix& layers, std::vector<std::uint64_t>& now) {
    contactsFound.clear();
    contactPoints.clear();
    const int manifolds = dispatcher.getNumManifolds();
    auto touching = [&](const btPersistentManifold& manifold, const btManifoldPoint& point, ColliderSlot*& c0,
                        ColliderSlot*& c1) {
        if (point.getDistance() > kTouching) return false;
        c0 = colliderOf(manifold.getBody0(), point.m_index0);
        c1 = colliderOf(manifold.getBody1(), point.m_index1);
        if (!c0 || !c1 || !c0->alive || !c1->alive || c0->trigger || c1->trigger) return false;
        // At least one side must have a non-kinematic body, so static and kinematic colliders give
        // no contacts among themselves.
        if (!dynamicBody(*c0) && !dynamicBody(*c1)) return false;
        return layers.meets(c0->layer, c1->layer);
    };
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            ColliderSlot *c0, *c1;
            if (!touching(manifold, point, c0, c1)) continue;
            contactPoints.push_back(point.getPositionWorldOnB());
            // The key does not depend on the order of the two: ids 7 and 3 give the same key as 3
            // and 7, with 3 in the high half.
            const std::uint64_t key = pairKey(c0->id, c1->id);
            auto it = std::find_if(contactsFound.begin(), contactsFound.end(), [key](const ContactFound& f) { return f.key == key; });
            if (it == contactsFound.end())
                contactsFound.push_back({key, c0->id < c1->id ? c0 : c1, c0->id < c1->id ? c1 : c0, m, p});
        }
    }
    // Sorted keys make the order of events independent of the manifolds' order. The binary search
    // below likewise needs contactPairs in ascending order.
    std::sort(contactsFound.begin(), contactsFound.end(), [](const ContactFound& x, const ContactFound& y) { return x.key < y.key; });
    for (const ContactFound& f : contactsFound) {
        now.push_back(f.key);
        if (std::binary_search(contactPairs.begin(), contactPairs.end(), f.key)) continue;
        // A new contact: its points, from every manifold point of the pair, seen from the lower id.
        PendingEvent e;
        e.trigger = false;
        e.key = f.key;
        e.a = f.a->handle;
        e.b = f.b->handle;
        // Starts at the pair's first touching point, as nothing before it can belong to the pair,
        // but goes on through the later manifolds because a pair may have points in several.
        for (int m = f.manifold; m < manifolds; ++m) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
            for (int p = m == f.manifold ? f.point : 0; p < manifold.getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold.getContactPoint(p);
                ColliderSlot *c0, *c1;
                if (!touching(manifold, point, c0, c1) || pairKey(c0->id, c1->id) != f.key) continue;
                // The library's normal points from its second object towards its first. If the
                // lower id is the second object, the point is taken from the other surface and the
                // normal is turned round.
                const bool zeroFirst = c0 == f.a;
                ContactPoint cp;
                // The point on the other collider, the normal towards this one.
                cp.point = toGlm(zeroFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
                cp.normal = toGlm(zeroFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
                cp.separation = point.getDistance();
                e.contactsForA.push_back(cp);
            }
        }
        // With a moving at 2 and b at -3 along x this gives -5, the velocity of b as seen from a.
        e.relativeVelocity = toGlm(velocityOf(*f.b) - velocityOf(*f.a));
        pending.push_back(std::move(e));
    }
}

void PhysicsImpl::deliver() {
    // Triggers first, then contacts; each kind in the order of the colliders' arrival.
    std::stable_sort(pending.begin(), pending.end(), [](const PendingEvent& x, const PendingEvent& y) {
        if (x.trigger != y.trigger) return x.trigger;
        return x.key < y.key;
    });
    delivering.clear();
    // The queue is emptied by the swap before any hook runs, so an event queued during delivery
    // cannot disturb the loop; it waits for the next delivery.
    std::swap(delivering, pending);
    for (PendingEvent& e : delivering) {
        Collider* a = resolve(e.a);
        Collider* b = resolve(e.b);
        if (!takesPart(a) || !takesPart(b)) continue;
        if (e.trigger) {
            send(*a, *b, kHookTrigger, [&](Behaviour& h) { h.onTriggerEntry(*b); });
            send(*b, *a, kHookTrigger, [&](Behaviour& h) { h.onTriggerEntry(*a); });
            continue;
        }
        Collision forA{b, &b->object(), b->attachedBody(), e.contactsForA, e.relativeVelocity};
        send(*a, *b, kHookCollision, [&](Behaviour& h) { h.onCollisionEntry(forA); });
        // The hooks on a's side may have disabled or destroyed something, so b's side is told only
        // if both still take part.
        if (!takesPart(a) || !takesPart(b)) continue;
        Collision forB{a, &a->object(), a->attachedBody(), {}, -e.relativeVelocity};
        for (ContactPoint cp : e.contactsForA) {
            // The separation is signed along the normal: a point at height 0 with the normal up
            // and a separation of -0.02 moves to -0.02, and the normal then points down, towards
            // b.
            cp.point += cp.normal * cp.separation;   // the point on a's surface
            cp.normal = -cp.normal;
            forB.contacts.push_back(cp);
        }
        send(*b, *a, kHookCollision, [&](Behaviour& h) { h.onCollisionEntry(forB); });
    }
}

} // namespace sw::detail
