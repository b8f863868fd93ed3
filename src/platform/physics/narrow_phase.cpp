// Whether two colliders overlap where they are now: exact tests for boxes and spheres, which most
// triggers and loads are, and the library's pair test for every other shape.
#include <algorithm>
#include <cmath>

#include "platform/physics/physics_impl.h"

namespace sw::detail {

namespace {
constexpr float kEpsilon = 1e-6f;

struct Obb {
    btVector3 c;
    btVector3 u[3];
    float e[3];
};

// The basis columns serve as the box's axes; the tests below rely on them being unit length and at
// right angles.
Obb obbOf(const ColliderSlot& s) {
    Obb o;
    o.c = s.pose.getOrigin();
    const btMatrix3x3& m = s.pose.getBasis();
    for (int i = 0; i < 3; ++i) o.u[i] = m.getColumn(i);
    o.e[0] = s.desc.extents.x;
    o.e[1] = s.desc.extents.y;
    o.e[2] = s.desc.extents.z;
    return o;
}

// Separating axes of two boxes (the face normals of each, then the cross products of edges).
bool boxBox(const Obb& a, const Obb& b) {
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = a.u[i].dot(b.u[j]);
            // When two edges are nearly parallel their cross product is close to zero, and
            // rounding alone could show a gap there; the epsilon widens the reach a little to
            // prevent that.
            absR[i][j] = std::fabs(r[i][j]) + kEpsilon;
        }
    const btVector3 d = b.c - a.c;
    const float t[3] = {d.dot(a.u[0]), d.dot(a.u[1]), d.dot(a.u[2])};
    for (int i = 0; i < 3; ++i) {
        const float rb = b.e[0] * absR[i][0] + b.e[1] * absR[i][1] + b.e[2] * absR[i][2];
        // With half extents of 1 and aligned axes the reach is 1 + 1 = 2: centres 3 apart are
        // separated, while touching faces do not count as a gap.
        if (std::fabs(t[i]) > a.e[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.e[0] * absR[0][j] + a.e[1] * absR[1][j] + a.e[2] * absR[2][j];
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + b.e[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a.e[i1] * absR[i2][j] + a.e[i2] * absR[i1][j];
            const float rb = b.e[j1] * absR[i][j2] + b.e[j2] * absR[i][j1];
            // The cross product is not normalised; both sides scale with its length, so the
            // comparison holds without it.
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool sphereBox(const btVector3& centre, float radius, const Obb& b) {
    const btVector3 d = centre - b.c;
    btVector3 closest = b.c;
    for (int i = 0; i < 3; ++i) {
        // An offset of 3 on an axis with half extent 1 clamps to 1, leaving a distance of 2, so a
        // sphere of radius 2 just touches. A centre inside the box is its own closest point.
        const float dist = std::clamp(d.dot(b.u[i]), -b.e[i], b.e[i]);
        closest += b.u[i] * dist;
    }
    return (centre - closest).length2() <= radius * radius;
}

struct AnyContact : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
        // The library can also report points that are still apart; only a distance of zero or less
        // counts as overlap.
        if (p.getDistance() <= 0) hit = true;
        return 0;
    }
};
} // namespace

bool overlaps(PhysicsImpl& impl, ColliderSlot& a, ColliderSlot& b) {
    const ColliderKind ka = a.desc.kind, kb = b.desc.kind;
    if (ka == ColliderKind::Box && kb == ColliderKind::Box) return boxBox(obbOf(a), obbOf(b));
    if (ka == ColliderKind::Sphere && kb == ColliderKind::Box) return sphereBox(a.pose.getOrigin(), a.desc.extents.x, obbOf(b));
    if (ka == ColliderKind::Box && kb == ColliderKind::Sphere) return sphereBox(b.pose.getOrigin(), b.desc.extents.x, obbOf(a));
    if (ka == ColliderKind::Sphere && kb == ColliderKind::Sphere) {
        const float r = a.desc.extents.x + b.desc.extents.x;
        return (a.pose.getOrigin() - b.pose.getOrigin()).length2() <= r * r;
    }
    // The pair test reads the library object's transform, so a collider outside the world has its
    // current pose written there first.
    if (!a.inWorld) a.object.setWorldTransform(a.pose);
    if (!b.inWorld) b.object.setWorldTransform(b.pose);
    AnyContact result;
    impl.world.contactPairTest(&a.object, &b.object, result);
    return result.hit;
}

} // namespace sw::detail
