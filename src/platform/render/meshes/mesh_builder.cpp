/*
 * Collects vertices and joins them by index into triangles: vertex() returns the index the other
 * methods take, and quad() and grid() both end in triangle(), which settles the winding.
 */
#include "platform/render/meshes/mesh_builder.h"

#include <cassert>

#include <glm/geometric.hpp>

namespace sw::render {

std::uint32_t MeshBuilder::vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    mesh_.vertices.push_back({position, normal, uv});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    assert(a < mesh_.vertices.size() && b < mesh_.vertices.size() && c < mesh_.vertices.size());
    const Vertex& va = mesh_.vertices[a];
    const Vertex& vb = mesh_.vertices[b];
    const Vertex& vc = mesh_.vertices[c];
    const glm::vec3 facing = glm::cross(vb.position - va.position, vc.position - va.position);
    const glm::vec3 outward = va.normal + vb.normal + vc.normal;
    // A face wound against the sum of its normals has two corners swapped. With all normals +z,
    // corners (0,0,0), (0,1,0), (1,0,0) face -z, the dot product is -3, and the order becomes a,
    // c, b.
    if (glm::dot(facing, outward) < 0.0f) {
        std::swap(b, c);
    }
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// The corners must go round the edge in order, since the quad is split along a to c.
void MeshBuilder::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

// Expects (columns + 1) * (rows + 1) vertices, stored row by row. With 2 columns the stride is 3,
// so from firstVertex 0 the cell at row 1, column 0 becomes quad(3, 4, 7, 6).
void MeshBuilder::grid(std::uint32_t firstVertex, int columns, int rows) {
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const std::uint32_t i = firstVertex + static_cast<std::uint32_t>(row) * stride +
                                    static_cast<std::uint32_t>(col);
            quad(i, i + 1, i + stride + 1, i + stride);
        }
    }
}

} // namespace sw::render
