/*
 * Translates a renderer's shape and size fields into the key of the mesh to draw; each shape reads
 * only the parts of size it needs.
 */
#include "platform/render/scene/mesh_renderer.h"

namespace sw {

SW_REGISTER(MeshRenderer) {
    type.enumField("shape", &MeshRenderer::shape,
                   {"Box", "RoundedBox", "Cylinder", "Cone", "Sphere", "Capsule", "Plane", "Wedge"})
        .field("size", &MeshRenderer::size)
        .field("radius", &MeshRenderer::radius)
        .field("material", &MeshRenderer::material)
        .field("castShadows", &MeshRenderer::castShadows);
}

render::MeshKey MeshRenderer::meshKey() const {
    using render::MeshKey;
    switch (shape) {
    case MeshShape::Box: return MeshKey::box(size);
    case MeshShape::RoundedBox: return MeshKey::roundedBox(size, radius);
    // size.x is the width across, so size (2, 3, 2) gives radius 1 and height 3; size.z is
    // ignored.
    case MeshShape::Cylinder: return MeshKey::cylinder(size.x * 0.5f, size.y);
    case MeshShape::Cone: return MeshKey::cone(size.x * 0.5f, size.y);
    case MeshShape::Sphere: return MeshKey::sphere(size.x * 0.5f);
    // A capsule can't be shorter than its two round ends: size.x 2 with size.y 1 gives height 2.
    case MeshShape::Capsule: return MeshKey::capsule(size.x * 0.5f, std::max(size.y, size.x));
    case MeshShape::Plane: return MeshKey::plane(size.x, size.z);
    case MeshShape::Wedge: return MeshKey::wedge(size);
    }
    return MeshKey::box(size);
}

} // namespace sw
