#pragma once
// The collider shapes scene files place. Sizes are in the object's local space; the object's scale
// applies on top (a sphere or capsule takes the largest scale component for its radius).
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/collider.h"

namespace sw {

class BoxCollider : public Collider {
    SW_TYPE(BoxCollider, Collider)
public:
    glm::vec3 size{1.0f};   // full extents
    ColliderKind kind() const override { return ColliderKind::Box; }
};

class SphereCollider : public Collider {
    SW_TYPE(SphereCollider, Collider)
public:
    float radius = 0.5f;
    ColliderKind kind() const override { return ColliderKind::Sphere; }
};

enum class Axis : int { X, Y, Z };

class CapsuleCollider : public Collider {
    SW_TYPE(CapsuleCollider, Collider)
public:
    float radius = 0.5f;
    float height = 2;       // full height, both rounded ends included
    Axis direction = Axis::Y;
    ColliderKind kind() const override { return ColliderKind::Capsule; }
};

// The procedural shapes of the renderer, so that a mesh collider matches what is drawn.
enum class MeshColliderShape : int { Points, Box, Cylinder, Cone, Sphere, Capsule, Plane, Wedge };

// A mesh: convex (the hull of its points; may belong to a moving body) or static (the exact
// triangles, for ground and buildings; a static mesh under a body collides as its hull). The
// points come from a renderer shape of `size`, or from `points`: every point of a convex hull, or
// three points per triangle of a static mesh.
class MeshCollider : public Collider {
    SW_TYPE(MeshCollider, Collider)
public:
    bool convex = true;
    MeshColliderShape shape = MeshColliderShape::Points;
    glm::vec3 size{1.0f};   // for the renderer shapes: as a mesh renderer's size
    std::vector<glm::vec3> points;
    ColliderKind kind() const override { return convex ? ColliderKind::ConvexMesh : ColliderKind::StaticMesh; }

    // The triangles, three points each, in the object's local space (without `center`).
    std::vector<glm::vec3> triangles() const;
};

} // namespace sw
