// The library shapes of the colliders, made at the object's scale.
#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "platform/core/object.h"
#include "platform/physics/physics_impl.h"

namespace sw::detail {

namespace {
// Sizes take the scale's magnitude, so a mirrored object still gets positive extents.
glm::vec3 absScale(const Collider& c) { return glm::abs(c.transform().lossyScale()); }
float largest(glm::vec3 v) { return std::max({v.x, v.y, v.z}); }

// The library keeps a margin inside boxes and hulls; small shapes get a smaller one.
void fitMargin(btCollisionShape& shape, float smallestHalf) {
    // A smallest half of 0.1 gives a margin of 0.02; a half of 1 would give 0.2 and is held at
    // 0.04.
    shape.setMargin(std::clamp(smallestHalf * 0.2f, 0.001f, 0.04f));
}
} // namespace

// Reduces a collider to plain numbers from which buildShape works. What extents means depends on
// the kind: half sizes for a box, the radius in x for a sphere, radius, half length and axis for a
// capsule, and the unscaled size for a mesh.
ShapeDesc describe(const Collider& c) {
    ShapeDesc d;
    d.kind = c.kind();
    d.scale = absScale(c);
    // The centre keeps the sign of the scale, unlike the sizes, so on a mirrored object it moves
    // to the other side.
    d.center = c.center * c.transform().lossyScale();
    switch (d.kind) {
    case ColliderKind::Box:
        d.extents = static_cast<const BoxCollider&>(c).size * 0.5f * d.scale;
        break;
    case ColliderKind::Sphere:
        d.extents = {static_cast<const SphereCollider&>(c).radius * largest(d.scale), 0, 0};
        break;
    case ColliderKind::Capsule: {
        const auto& cap = static_cast<const CapsuleCollider&>(c);
        const int axis = static_cast<int>(cap.direction);
        const float along = d.scale[axis];
        const float across = std::max(d.scale[(axis + 1) % 3], d.scale[(axis + 2) % 3]);
        const float radius = cap.radius * across;
        // Half the straight part, without the round ends. Radius 0.5 and height 2 along y under
        // scale (1, 3, 2) give radius 1 and half 2, so the whole is 6 long. A height shorter than
        // the two ends gives 0, which leaves a sphere.
        const float half = std::max(0.0f, cap.height * along * 0.5f - radius);
        d.extents = {radius, half, static_cast<float>(axis)};
        break;
    }
    case ColliderKind::ConvexMesh:
    case ColliderKind::StaticMesh: {
        const auto& m = static_cast<const MeshCollider&>(c);
        d.meshShape = m.shape;
        d.extents = m.size;
        d.convex = m.convex;
        break;
    }
    }
    return d;
}

// Makes the library shape from slot.desc and hands it to the slot's collision object. Each branch
// must leave slot.shape set, since the end of the method uses it unchecked.
void buildShape(ColliderSlot& slot) {
    const ShapeDesc& d = slot.desc;
    slot.mesh.reset();
    switch (d.kind) {
    case ColliderKind::Box: {
        // A size of 0 passes the collider's check, so flat boxes are given a little thickness
        // here.
        const glm::vec3 h = glm::max(d.extents, glm::vec3(1e-4f));
        auto box = std::make_unique<btBoxShape>(toBt(h));
        fitMargin(*box, std::min({h.x, h.y, h.z}));
        slot.shape = std::move(box);
        break;
    }
    case ColliderKind::Sphere:
        slot.shape = std::make_unique<btSphereShape>(std::max(d.extents.x, 1e-4f));
        break;
    case ColliderKind::Capsule: {
        const float r = std::max(d.extents.x, 1e-4f), half = d.extents.y;
        switch (static_cast<int>(d.extents.z)) {
        // The library's capsule height runs between the centres of the two ends, hence twice the
        // half length and no radius.
        case 0: slot.shape = std::make_unique<btCapsuleShapeX>(r, 2 * half); break;
        case 2: slot.shape = std::make_unique<btCapsuleShapeZ>(r, 2 * half); break;
        default: slot.shape = std::make_unique<btCapsuleShape>(r, 2 * half); break;
        }
        break;
    }
    case ColliderKind::ConvexMesh:
    case ColliderKind::StaticMesh: {
        // The points are read from the collider itself, because describe does not copy them.
        const auto& m = static_cast<const MeshCollider&>(*slot.collider);
        std::vector<glm::vec3> tris = m.triangles();
        for (glm::vec3& p : tris) p *= d.scale;
        // Under a body a static mesh collides as its hull: the library moves only convex shapes.
        const bool asHull = d.kind == ColliderKind::ConvexMesh || slot.body;
        // Too few points for one triangle: a tiny sphere stands in, so that the slot still has a
        // shape.
        if (tris.size() < 3) {
            slot.shape = std::make_unique<btSphereShape>(1e-4f);
        } else if (asHull) {
            auto hull = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounds update, which is then done once after the last
            // point.
            for (const glm::vec3& p : tris) hull->addPoint(toBt(p), false);
            hull->recalcLocalAabb();
            hull->optimizeConvexHull();
            btVector3 lo, hi;
            hull->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 ext = (hi - lo) * 0.5f;
            fitMargin(*hull, std::min({ext.x(), ext.y(), ext.z()}));
            slot.shape = std::move(hull);
        } else {
            // The triangle shape refers to this mesh and does not copy it, so the slot must keep
            // the mesh as long as the shape.
            slot.mesh = std::make_unique<btTriangleMesh>();
            for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
                slot.mesh->addTriangle(toBt(tris[i]), toBt(tris[i + 1]), toBt(tris[i + 2]), true);
            slot.shape = std::make_unique<btBvhTriangleMeshShape>(slot.mesh.get(), true);
        }
        break;
    }
    }
    // The shape points back to its slot, so the slot must stay at the same address while the shape
    // lives.
    slot.shape->setUserPointer(&slot);
    // The object holds a raw pointer, so it must be given the new shape whenever slot.shape is
    // replaced.
    slot.object.setCollisionShape(slot.shape.get());
}

} // namespace sw::detail
