#pragma once
// Procedural meshes built once and shared: asking twice for the same shape gives the same small id.
#include "platform/render/meshes/mesh_data.h"

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace sw::render {

using MeshId = std::uint32_t;
inline constexpr MeshId kNoMesh = 0;

enum class MeshKind : std::uint8_t { Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Plane, Wedge };

// The shape and its parameters. Build keys with the named constructors: they leave the fields a
// kind does not use at zero, so equal shapes compare equal.
struct MeshKey {
    MeshKind kind = MeshKind::Box;
    float sizeX = 0.0f, sizeY = 0.0f, sizeZ = 0.0f;
    float radius = 0.0f;
    int segments = 0;

    static MeshKey box(glm::vec3 size = glm::vec3(1.0f));
    static MeshKey roundedBox(glm::vec3 size, float radius, int segments = 2);
    static MeshKey cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
    static MeshKey cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    static MeshKey sphere(float radius = 0.5f, int segments = 24);
    static MeshKey capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
    static MeshKey plane(float width = 1.0f, float depth = 1.0f);
    static MeshKey wedge(glm::vec3 size = glm::vec3(1.0f));

    // The same shape with about half the segments, for drawing it small; itself when it can't
    // get simpler.
    MeshKey coarser() const;

    auto operator<=>(const MeshKey&) const = default;
};

MeshData buildMesh(const MeshKey& key);

// A sphere around every vertex of a mesh, in its own space.
struct MeshBounds {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

inline constexpr int kLodLevels = 3; // 0 is the full mesh

class MeshCache {
public:
    MeshId get(const MeshKey& key);
    // The mesh behind an id that get() returned.
    const MeshData& data(MeshId id) const;
    const MeshBounds& bounds(MeshId id) const;
    // The one normal of a mesh whose vertices all share it (a plane), in its own space.
    std::optional<glm::vec3> flatNormal(MeshId id) const;
    // The mesh to draw at a level of detail: level 0 is the mesh itself, each level about half the
    // segments of the one before. Made on first use.
    MeshId lod(MeshId id, int level);
    bool contains(MeshId id) const { return id != kNoMesh && id <= meshes_.size(); }
    std::size_t size() const { return meshes_.size(); }

private:
    struct Entry {
        MeshKey key;
        MeshData data;
        MeshBounds bounds;
        std::optional<glm::vec3> flatNormal;
        std::array<MeshId, kLodLevels> lods{}; // kNoMesh until asked for
    };
    std::map<MeshKey, MeshId> ids_;
    std::vector<std::unique_ptr<Entry>> meshes_; // index id - 1; stable addresses
};

} // namespace sw::render
