#include "platform/physics/shape_colliders.h"

#include "platform/render/meshes/mesh_shapes.h"

namespace sw {

namespace {
constexpr int kRoundSegments = 12;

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

SW_REGISTER(BoxCollider) { type.field("size", &BoxCollider::size); }

SW_REGISTER(SphereCollider) { type.field("radius", &SphereCollider::radius); }

SW_REGISTER(CapsuleCollider) {
    type.field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .enumField("direction", &CapsuleCollider::direction, {"X", "Y", "Z"});
}

SW_REGISTER(MeshCollider) {
    type.field("convex", &MeshCollider::convex)
        .enumField("shape", &MeshCollider::shape, {"Points", "Box", "Cylinder", "Cone", "Sphere", "Capsule", "Plane", "Wedge"})
        .field("size", &MeshCollider::size)
        .field("points", &MeshCollider::points);
}

std::vector<glm::vec3> MeshCollider::triangles() const {
    if (shape == MeshColliderShape::Points) return points;
    const render::MeshData mesh = shapeMesh(shape, size);
    std::vector<glm::vec3> out;
    out.reserve(mesh.indices.size());
    for (std::uint32_t i : mesh.indices) out.push_back(mesh.vertices[i].position);
    return out;
}

} // namespace sw
