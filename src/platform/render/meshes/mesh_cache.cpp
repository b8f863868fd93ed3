/*
 * Turns shape keys into triangle meshes and hands out small ids for them, building each distinct
 * key once. A lookup that misses builds the geometry, measures its bounding sphere and shared
 * normal, and stores all of it in an entry that later calls read by id. Coarser versions are
 * ordinary entries too: they are found by simplifying a key and looking that up, so different
 * meshes can share them. Entries are only ever added, so ids stay valid for the cache's life.
 */
#include "platform/render/meshes/mesh_cache.h"

#include "platform/render/meshes/mesh_shapes.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace sw::render {

MeshKey MeshKey::box(glm::vec3 size) {
    return {MeshKind::Box, size.x, size.y, size.z, 0.0f, 0};
}
MeshKey MeshKey::roundedBox(glm::vec3 size, float radius, int segments) {
    return {MeshKind::RoundedBox, size.x, size.y, size.z, radius, segments};
}
// Height travels in sizeY for the upright round shapes, and buildMesh reads it back from there, so
// the two must change together.
MeshKey MeshKey::cylinder(float radius, float height, int segments) {
    return {MeshKind::Cylinder, 0.0f, height, 0.0f, radius, segments};
}
MeshKey MeshKey::cone(float radius, float height, int segments) {
    return {MeshKind::Cone, 0.0f, height, 0.0f, radius, segments};
}
MeshKey MeshKey::sphere(float radius, int segments) {
    return {MeshKind::Sphere, 0.0f, 0.0f, 0.0f, radius, segments};
}
MeshKey MeshKey::capsule(float radius, float height, int segments) {
    return {MeshKind::Capsule, 0.0f, height, 0.0f, radius, segments};
}
MeshKey MeshKey::plane(float width, float depth) {
    return {MeshKind::Plane, width, 0.0f, depth, 0.0f, 0};
}
MeshKey MeshKey::wedge(glm::vec3 size) {
    return {MeshKind::Wedge, size.x, size.y, size.z, 0.0f, 0};
}

// Halves the segments but stops round shapes at 6: 24 gives 12, then 6, then 6 again. The inner
// min keeps a shape that starts below 6 from gaining segments, so 4 stays 4. A rounded box goes 2,
// 1, 0 and keeps its kind, so its last step is a separate key from a plain box of that size.
MeshKey MeshKey::coarser() const {
    // Fewer segments than these and round shapes stop reading as round, even small.
    constexpr int kRoundMinimum = 6;
    // A rounded box small on screen loses nothing as a plain box (segments 0).
    MeshKey key = *this;
    switch (kind) {
    case MeshKind::Cylinder:
    case MeshKind::Cone:
    case MeshKind::Sphere:
    case MeshKind::Capsule: key.segments = std::max(segments / 2, std::min(segments, kRoundMinimum)); break;
    case MeshKind::RoundedBox: key.segments = segments / 2; break;
    case MeshKind::Box:
    case MeshKind::Plane:
    case MeshKind::Wedge: break;
    }
    return key;
}

namespace {

// Centres the sphere on the middle of the axis-aligned box around the vertices, then reaches to
// the farthest vertex. A unit box gives centre 0 and radius about 0.866. It holds every vertex but
// need not be the smallest such sphere.
MeshBounds boundsOf(const MeshData& mesh) {
    if (mesh.vertices.empty()) {
        return {};
    }
    glm::vec3 low = mesh.vertices.front().position;
    glm::vec3 high = low;
    for (const Vertex& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    MeshBounds b{(low + high) * 0.5f, 0.0f};
    for (const Vertex& v : mesh.vertices) {
        b.radius = std::max(b.radius, glm::length(v.position - b.centre));
    }
    return b;
}

// The comparison is exact, so normals that differ by rounding alone count as not flat.
std::optional<glm::vec3> flatNormalOf(const MeshData& mesh) {
    if (mesh.vertices.empty()) {
        return std::nullopt;
    }
    const glm::vec3 first = mesh.vertices.front().normal;
    for (const Vertex& v : mesh.vertices) {
        if (v.normal != first) {
            return std::nullopt;
        }
    }
    return first;
}

} // namespace

MeshData buildMesh(const MeshKey& key) {
    const glm::vec3 size(key.sizeX, key.sizeY, key.sizeZ);
    switch (key.kind) {
    case MeshKind::Box: return shapes::box(size);
    case MeshKind::RoundedBox: return shapes::roundedBox(size, key.radius, key.segments);
    case MeshKind::Cylinder: return shapes::cylinder(key.radius, key.sizeY, key.segments);
    case MeshKind::Cone: return shapes::cone(key.radius, key.sizeY, key.segments);
    case MeshKind::Sphere: return shapes::sphere(key.radius, key.segments);
    case MeshKind::Capsule: return shapes::capsule(key.radius, key.sizeY, key.segments);
    case MeshKind::Plane: return shapes::plane(key.sizeX, key.sizeZ);
    case MeshKind::Wedge: return shapes::wedge(size);
    }
    assert(false && "unknown mesh kind");
    return {};
}

MeshId MeshCache::get(const MeshKey& key) {
    // NaN compares neither less nor greater, which would break the map's ordering and could match
    // a wrong entry.
    assert(!std::isnan(key.sizeX) && !std::isnan(key.sizeY) && !std::isnan(key.sizeZ) &&
           !std::isnan(key.radius));
    if (auto it = ids_.find(key); it != ids_.end()) {
        return it->second;
    }
    auto entry = std::make_unique<Entry>();
    entry->key = key;
    entry->data = buildMesh(key);
    entry->bounds = boundsOf(entry->data);
    entry->flatNormal = flatNormalOf(entry->data);
    meshes_.push_back(std::move(entry));
    // Taken after the push, so the first mesh gets id 1 and 0 stays free for kNoMesh.
    const auto id = static_cast<MeshId>(meshes_.size());
    // Level 0 is filled in at once; this is what ends the recursion in lod().
    meshes_.back()->lods[0] = id;
    ids_.emplace(key, id);
    return id;
}

const MeshData& MeshCache::data(MeshId id) const {
    assert(contains(id));
    return meshes_[id - 1]->data;
}

const MeshBounds& MeshCache::bounds(MeshId id) const {
    assert(contains(id));
    return meshes_[id - 1]->bounds;
}

std::optional<glm::vec3> MeshCache::flatNormal(MeshId id) const {
    assert(contains(id));
    return meshes_[id - 1]->flatNormal;
}

// Works down from the nearest level already known, remembering each step. Level 2 of a 24-segment
// cylinder first finds level 1 with 12 segments, then simplifies that key to 6. When a key can't
// get simpler, get() returns the id it already has, so all levels of a plain box are the box
// itself.
MeshId MeshCache::lod(MeshId id, int level) {
    assert(contains(id) && level >= 0 && level < kLodLevels);
    const auto index = static_cast<std::size_t>(level);
    if (meshes_[id - 1]->lods[index] == kNoMesh) {
        const MeshId finer = lod(id, level - 1);
        const MeshKey key = meshes_[finer - 1]->key.coarser();
        meshes_[id - 1]->lods[index] = get(key); // may grow meshes_: index again afterwards
    }
    return meshes_[id - 1]->lods[index];
}

} // namespace sw::render
