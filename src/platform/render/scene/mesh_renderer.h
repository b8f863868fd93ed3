#pragma once
// Draws a procedural primitive with a material where its object is. The size is the shape's own
// (full extents), then the object's scale applies.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/meshes/mesh_cache.h"
#include "platform/render/scene/material_library.h"

namespace sw {

enum class MeshShape : int { Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Plane, Wedge };

class MeshRenderer : public Behaviour {
    SW_TYPE(MeshRenderer, Behaviour)
public:
    MeshShape shape = MeshShape::Box;
    glm::vec3 size{1.0f};   // full extents; cylinders, cones and capsules use x for the diameter
    float radius = 0.1f;    // rounded boxes: the rounding
    MaterialRef material{"white"};
    bool castShadows = true;

    render::MeshKey meshKey() const;
};

} // namespace sw
