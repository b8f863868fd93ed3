#pragma once
// Small helper for writing procedural meshes: vertices go in with their normals and triangles are
// turned to face the way those normals point, so a shape cannot end up inside out.
#include "platform/render/meshes/mesh_data.h"

namespace sw::render {

class MeshBuilder {
public:
    std::uint32_t vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners in order around the quad (either direction).
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // A grid of (columns + 1) x (rows + 1) vertices laid out row by row from `firstVertex`.
    void grid(std::uint32_t firstVertex, int columns, int rows);
    std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(mesh_.vertices.size()); }

    MeshData take() { return std::move(mesh_); }

private:
    MeshData mesh_;
};

} // namespace sw::render
