#pragma once
// Triangle meshes on the CPU side. Triangles wind so that cross(b - a, c - a) points out of the
// surface; in our left-handed space that is clockwise as seen from outside.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace sw::render {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f}; // (0, 0) is the bottom-left of a texture
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle

    std::size_t triangleCount() const { return indices.size() / 3; }
};

} // namespace sw::render
