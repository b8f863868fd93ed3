/*
 * Moves a character by sweeping an upright capsule through the Bullet world instead of simulating
 * a body. CharacterController::move splits the displacement into a vertical and a horizontal part
 * and tries it as up, across and down; Mover does each sweep, and Sweep filters out the
 * character's own colliders. A try that ends raised on a steep edge is thrown away and run again
 * from the same start without the step. Only the final position reaches the transform, and its
 * contacts decide grounded_.
 */
#include "platform/physics/character_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/object.h"
#include "platform/core/portable_maths.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_impl.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/value_checks.h"

namespace sw {

namespace {
// The most sweeps across in one attempt; whatever displacement is left after them is dropped.
constexpr int kSlideIterations = 4;
const btVector3 kUp(0, 1, 0);

// The first solid thing a sweep meets, except the character's own colliders.
struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    Sweep(const btVector3& from, const btVector3& to, const Object& self)
        : ClosestConvexResultCallback(from, to), self_(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Object* owner = nullptr;
        if (o->getUserIndex() == detail::kColliderObject) {
            auto* slot = static_cast<const detail::ColliderSlot*>(o->getUserPointer());
            if (slot->alive) owner = &slot->collider->object();
        } else if (o->getUserIndex() == detail::kBodyObject) {
            auto* body = static_cast<const detail::BodySlot*>(o->getUserPointer());
            if (body->alive) owner = &body->body->object();
        }
        // A child's collider counts as the character's own. An object whose slot is no longer
        // alive has no owner here, so it still blocks.
        return !owner || !(owner == &self_ || owner->isDescendantOf(self_));
    }
    const Object& self_;
};

struct Mover {
    btDiscreteDynamicsWorld& world;
    btCapsuleShape shape;
    const Object& self;
    float skin;

    // Moves the capsule from p by `by`, stopping `skin` short of what it meets; the normal of what
    // it met, if anything.
    std::optional<btVector3> go(btVector3& p, const btVector3& by) {
        const float len = by.length();
        // Too short to sweep, and it would make the division by len below meaningless.
        if (len < 1e-6f) return std::nullopt;
        const btVector3 to = p + by;
        Sweep sweep(p, to, self);
        world.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), p), btTransform(btQuaternion::getIdentity(), to),
                              sweep);
        if (!sweep.hasHit()) {
            p = to;
            return std::nullopt;
        }
        // The skin is taken off along the path: a 1 m sweep hit at 0.5 with a skin of 0.02 travels
        // 0.48. Already closer than the skin, the capsule stays put rather than backing away.
        const float travel = std::max(0.0f, sweep.m_closestHitFraction * len - skin);
        p += by * (travel / len);
        return sweep.m_hitNormalWorld.normalized();
    }
};
} // namespace

SW_REGISTER(CharacterController) {
    type.field("radius", &CharacterController::radius)
        .field("height", &CharacterController::height)
        .field("center", &CharacterController::center)
        .field("stepOffset", &CharacterController::stepOffset)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("skinWidth", &CharacterController::skinWidth)
        .check([](const CharacterController& c, std::vector<FieldProblem>& out) {
            checks::positive(out, "radius", c.radius);
            if (c.height < 2 * c.radius) out.push_back({"height", "must be at least twice the radius, found " + num(c.height)});
            checks::notNegative(out, "stepOffset", c.stepOffset);
        });
}

MoveContacts CharacterController::move(const glm::vec3& displacement) {
    MoveContacts contacts;
    Transform& t = transform();
    PhysicsWorld* physics = PhysicsWorld::current();
    if (!physics) {
        t.translate(displacement);
        return contacts;
    }
    const float r = std::max(radius, 0.01f);
    // Bullet's capsule height leaves out the round ends: a height of 1.8 with a radius of 0.4
    // gives 1.0.
    Mover mover{physics->impl().world, btCapsuleShape(r, std::max(0.0f, height - 2 * r)), object(), skinWidth};
    // The upward part of a unit normal is the cosine of the slope, so a surface is walkable when
    // that part is at least this; 45 degrees gives about 0.707.
    const float walkable = maths::cos(glm::radians(slopeLimit));

    const btVector3 start = detail::toBt(t.position() + center);
    const btVector3 d = detail::toBt(displacement);
    const float vertical = d.dot(kUp);
    const btVector3 across = d - kUp * vertical;

    // Up by the step height (and the rise asked), across with sliding, then down onto what is there.
    auto attempt = [&](float climb, btVector3& p) {
        MoveContacts c;
        bool steepLanding = false;
        p = start;
        if (mover.go(p, kUp * (climb + std::max(vertical, 0.0f)))) c.above = true;
        btVector3 left = across;
        for (int i = 0; i < kSlideIterations && left.length2() > 1e-10f; ++i) {
            const btVector3 before = p;
            const std::optional<btVector3> n = mover.go(p, left);
            if (!n) break;
            c.sides = true;
            left -= p - before;
            // Along a walkable slope it may rise; against anything steeper (a wall, the edge of a
            // step too tall) it slides only across, never up.
            btVector3 wall = *n;
            if (wall.dot(kUp) < walkable) {
                wall -= kUp * wall.dot(kUp);
                // The surface faces almost straight up or down, so there is no horizontal
                // direction to slide along.
                if (wall.length2() < 1e-8f) break;
                wall.normalize();
            }
            // Takes out the part that runs into the surface: (1, 0, 0) against a wall with normal
            // (-0.707, 0, 0.707) leaves (0.5, 0, 0.5).
            left -= wall * left.dot(wall);
        }
        const float down = climb + std::max(-vertical, 0.0f);
        btVector3 landing = p;
        // Looks two skins further than the descent, since a standing capsule already hangs one
        // skin above the ground. With a climb of 0.3 and a skin of 0.02 it sweeps 0.34, meets the
        // floor at 0.32 and stops after 0.30, back at its old height.
        const std::optional<btVector3> ground = mover.go(landing, -kUp * (down + 2 * skinWidth));
        if (ground) {
            p = landing;
            if (ground->dot(kUp) >= walkable) c.below = true;
            else c.sides = steepLanding = true;
        } else {
            // Nothing below: only the descent itself is made, without the extra reach.
            p -= kUp * down;
        }
        return std::make_pair(c, steepLanding);
    };
    btVector3 p;
    // A purely vertical move takes no step, so it is not lifted first.
    auto [result, steep] = attempt(across.length2() > 0 ? stepOffset : 0.0f, p);
    // Stepping up only to rest on the edge of something too tall is no step: go again without it.
    if (steep && (p - start).dot(kUp) > std::max(vertical, 0.0f) + 1e-3f) result = attempt(0, p).first;
    contacts = result;
    grounded_ = contacts.below;
    // Undoes the offset added to `start`; both must use `center` the same way, or the object would
    // drift with each move.
    t.setPosition(detail::toGlm(p) - center);
    return contacts;
}

} // namespace sw
