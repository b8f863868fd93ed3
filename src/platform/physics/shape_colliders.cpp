/*
 * Registers the fields of the box, sphere, capsule and mesh colliders, with checks that report bad
 * scene values as field problems. It also turns a mesh collider into a plain list of points,
 * either its own or those of a generated renderer shape. buildShape takes that list and makes a
 * hull or a triangle mesh of it, so scale is not applied here.
 */
#include "platform/physics/shape_colliders.h"

#include "platform/physics/value_checks.h"
#include "platform/render/meshes/mesh_shapes.h"

namespace sw {

namespace {
constexpr int kRoundSegments = 12;

// Round shapes take size.x as their diameter and ignore size.z: size (2, 3, 9) gives a cylinder of
// radius 1 and height 3. Points yields an empty mesh, as it has nothing to generate.
render::MeshData shapeMesh(MeshColliderShape shape, glm::vec3 size) {
    namespace s = render::shapes;
    switch (shape) {
    case MeshColliderShape::Box: return s::box(size);
    case MeshColliderShape::Cylinder: return s::cylinder(size.x * 0.5f, size.y, kRoundSegments);
    case MeshColliderShape::Cone: return s::cone(size.x * 0.5f, size.y, kRoundSegments);
    case MeshColliderShape::Sphere: return s::sphere(size.x * 0.5f, kRoundSegments);
    case MeshColliderShape::Capsule: return s::capsule(size.x * 0.5f, size.y, kRoundSegments);
    case MeshColliderShape::Plane: return s::plane(size.x, size.z);
    case MeshColliderShape::Wedge: return s::wedge(size);
    case MeshColliderShape::Points: break;
    }
    return {};
}
} // namespace

SW_REGISTER(BoxCollider) {
    type.field("size", &BoxCollider::size).check([](const BoxCollider& b, std::vector<FieldProblem>& out) {
        checks::notNegative(out, "size", b.size);
    });
}

SW_REGISTER(SphereCollider) {
    type.field("radius", &SphereCollider::radius).check([](const SphereCollider& s, std::vector<FieldProblem>& out) {
        checks::positive(out, "radius", s.radius);
    });
}

SW_REGISTER(CapsuleCollider) {
    type.field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .enumField("direction", &CapsuleCollider::direction, {"X", "Y", "Z"})
        .check([](const CapsuleCollider& c, std::vector<FieldProblem>& out) {
            checks::positive(out, "radius", c.radius);
            // A height of 0 is allowed: the straight part then comes out as 0 and the capsule is a
            // sphere.
            checks::notNegative(out, "height", c.height);
        });
}

SW_REGISTER(MeshCollider) {
    type.field("convex", &MeshCollider::convex)
        .enumField("shape", &MeshCollider::shape, {"Points", "Box", "Cylinder", "Cone", "Sphere", "Capsule", "Plane", "Wedge"})
        .field("size", &MeshCollider::size)
        .field("points", &MeshCollider::points)
        .check([](const MeshCollider& m, std::vector<FieldProblem>& out) {
            // A generated shape ignores `points`, so only its size is checked.
            if (m.shape != MeshColliderShape::Points) {
                checks::notNegative(out, "size", m.size);
                return;
            }
            const std::size_t n = m.points.size();
            // The empty case comes first, since 0 divides by 3 and would pass the test for static
            // meshes. A static mesh of 7 points is refused, as one is left over.
            if (n == 0) out.push_back({"points", "a mesh collider needs points, or a shape"});
            else if (m.convex && n < 4) out.push_back({"points", "a convex mesh needs at least 4 points, found " + num(static_cast<int>(n))});
            else if (!m.convex && n % 3 != 0)
                out.push_back({"points", "a static mesh needs three points per triangle, found " + num(static_cast<int>(n))});
        });
}

// Generated meshes share vertices through indices; here each index becomes a point of its own, so
// two triangles with a common edge give 6 points from 4 vertices. Points set by hand are returned
// as they are, and for a convex mesh these need not form triples.
std::vector<glm::vec3> MeshCollider::triangles() const {
    if (shape == MeshColliderShape::Points) return points;
    const render::MeshData mesh = shapeMesh(shape, size);
    std::vector<glm::vec3> out;
    out.reserve(mesh.indices.size());
    for (std::uint32_t i : mesh.indices) out.push_back(mesh.vertices[i].position);
    return out;
}

} // namespace sw
