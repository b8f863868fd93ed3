#pragma once
// Procedural primitives. Every shape is centred on the origin; round shapes stand on the y axis.
// Sizes are full extents (a box of size 1 spans -0.5..0.5), radii are radii.
#include "platform/render/meshes/mesh_data.h"

#include <glm/vec3.hpp>

namespace sw::render::shapes {

MeshData box(glm::vec3 size);
// A box whose edges and corners are rounded with `radius` (clamped to half the smallest side) in
// `segments` steps per 45 degrees; 0 segments gives a plain box.
MeshData roundedBox(glm::vec3 size, float radius, int segments);
MeshData cylinder(float radius, float height, int segments);
// Base at y = -height/2, tip at +height/2.
MeshData cone(float radius, float height, int segments);
MeshData sphere(float radius, int segments);
// `height` is the full height including both half-spheres (at least 2 * radius).
MeshData capsule(float radius, float height, int segments);
// Lies in the xz plane facing +y.
MeshData plane(float width, float depth);
// A ramp: full bottom and back (-z) faces, slope falling from the top back edge to the bottom
// front edge.
MeshData wedge(glm::vec3 size);

} // namespace sw::render::shapes
