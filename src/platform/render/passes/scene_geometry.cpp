#include "platform/render/passes/scene_geometry.h"

#include "platform/render/passes/view_volume.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace sw::render {
namespace {

// Meshes are drawn coarser once they are smaller than this on screen (diameter in pixels). Each
// level halves the segments, and these sizes keep the silhouette within about a pixel of the
// full mesh's (a 12-sided circle 96 pixels across, a 6-sided one 24 across).
constexpr float kFullDetailPixels = 96.0f;
constexpr float kMediumDetailPixels = 24.0f;

struct Candidate {
    const MeshInstance* instance;
    MeshId mesh; // after level of detail
    float depth; // of the far side of the bounds, along the camera's forward axis
    bool flatGround;
};

struct WorldSphere {
    glm::vec3 centre;
    float radius;
};

WorldSphere worldBounds(const glm::mat4& model, const MeshBounds& local) {
    const float scale = std::max(
        {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    return {glm::vec3(model * glm::vec4(local.centre, 1.0f)), local.radius * scale};
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The model matrix's cofactor matrix: the inverse transpose scaled by the determinant, so it
// carries normals correctly under any scale once they are normalised again.
glm::mat3 normalTransform(const glm::mat4& model) {
    const glm::vec3 x(model[0]);
    const glm::vec3 y(model[1]);
    const glm::vec3 z(model[2]);
    return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
}

bool mirrors(const glm::mat4& model) {
    return glm::dot(glm::vec3(model[0]), glm::cross(glm::vec3(model[1]), glm::vec3(model[2]))) < 0.0f;
}

// Lit, opaque, every normal the same and that one pointing up (within about 8 degrees): a floor.
bool isFlatGround(const MeshInstance& instance, const MeshCache& meshes, MeshId mesh) {
    if (!instance.material.lit || instance.material.transparent) return false;
    const std::optional<glm::vec3> normal = meshes.flatNormal(mesh);
    if (!normal) return false;
    const glm::vec3 world = normalTransform(instance.model) * *normal * (mirrors(instance.model) ? -1.0f : 1.0f);
    const float length = glm::length(world);
    return length > 0.0f && world.y / length > 0.99f;
}

// Appends triangle indices; a mirroring matrix turns triangles inside out, so their order flips.
void appendIndices(const MeshData& mesh, std::uint32_t base, bool flip, std::vector<std::uint32_t>& out) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        out.push_back(base + mesh.indices[i]);
        out.push_back(base + mesh.indices[flip ? i + 2 : i + 1]);
        out.push_back(base + mesh.indices[flip ? i + 1 : i + 2]);
    }
}

// This runs for every vertex drawn, so the affine transform is spelled out (no w row).
glm::vec3 transformPoint(const glm::mat4& m, glm::vec3 p) {
    return glm::vec3(m[0]) * p.x + glm::vec3(m[1]) * p.y + glm::vec3(m[2]) * p.z + glm::vec3(m[3]);
}

void appendSceneMesh(const MeshData& mesh, const MeshInstance& instance, SceneGeometry& out) {
    const glm::mat4& model = instance.model;
    const bool flip = mirrors(model);
    // Mirroring flips the cofactor matrix's sign; folding it in keeps normals pointing out.
    const glm::mat3 normals = normalTransform(model) * (flip ? -1.0f : 1.0f);
    const glm::vec4& c = instance.material.colour;
    const float lit = instance.material.lit ? 1.0f : 0.0f;
    SceneVertex vertex{{}, {}, {}, {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}, lit};
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (const Vertex& v : mesh.vertices) {
        const glm::vec3 n = normals * v.normal;
        const float lengthSquared = glm::dot(n, n);
        vertex.position = transformPoint(model, v.position);
        vertex.normal = lengthSquared > 0.0f ? n / std::sqrt(lengthSquared) : glm::vec3(0.0f, 1.0f, 0.0f);
        vertex.uv = v.uv;
        out.vertices.push_back(vertex);
    }
    appendIndices(mesh, base, flip, out.indices);
}

void appendShadowMesh(const MeshData& mesh, const glm::mat4& model, std::vector<glm::vec3>& vertices,
                      std::vector<std::uint32_t>& indices) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& v : mesh.vertices) {
        vertices.push_back(transformPoint(model, v.position));
    }
    appendIndices(mesh, base, mirrors(model), indices);
}

// Appends the candidates in order; a new range starts where the texture changes.
void appendRanges(const std::vector<Candidate>& order, const MeshCache& meshes, SceneGeometry& out,
                  std::vector<GeometryRange>& ranges) {
    for (const Candidate& c : order) {
        const auto first = static_cast<std::uint32_t>(out.indices.size());
        appendSceneMesh(meshes.data(c.mesh), *c.instance, out);
        const auto count = static_cast<std::uint32_t>(out.indices.size()) - first;
        const TextureId texture = c.instance->material.texture;
        if (!ranges.empty() && ranges.back().texture == texture && ranges.back().flatGround == c.flatGround) {
            ranges.back().indexCount += count;
        } else {
            ranges.push_back({texture, first, count, c.flatGround});
        }
    }
}

} // namespace

int lodLevelFor(float projectedDiameter) {
    if (projectedDiameter >= kFullDetailPixels) {
        return 0;
    }
    return projectedDiameter >= kMediumDetailPixels ? 1 : 2;
}

void SceneGeometry::clear() {
    vertices.clear();
    indices.clear();
    opaque.clear();
    transparent.clear();
    shadowVertices.clear();
    shadowIndices.clear();
    movingShadowVertices.clear();
    movingShadowIndices.clear();
}

ShadowSubjects shadowSubjects(const std::vector<MeshInstance>& instances, const MeshCache& meshes,
                              const glm::mat4& viewProjection, const glm::mat4& sunView) {
    const ViewVolume camera(viewProjection);
    ShadowSubjects subjects;
    std::optional<ReceiverHeights>& heights = subjects.receivers;
    for (const MeshInstance& instance : instances) {
        if (!meshes.contains(instance.mesh) || !instance.material.lit || instance.material.transparent) continue;
        const WorldSphere sphere = worldBounds(instance.model, meshes.bounds(instance.mesh));
        if (!camera.overlapsSphere(sphere.centre, sphere.radius)) continue;
        const float spread = isFlatGround(instance, meshes, instance.mesh) ? 0.0f : sphere.radius;
        const float low = sphere.centre.y - spread;
        const float high = sphere.centre.y + spread;
        heights = heights ? ReceiverHeights{std::min(heights->lowest, low), std::max(heights->highest, high)}
                          : ReceiverHeights{low, high};
    }
    // A floor this little above the lowest receivers could only shade a sliver along its edge.
    constexpr float kFloorClearance = 0.25f;
    const float lowest = heights ? heights->lowest : -INFINITY;
    std::optional<ShadowBox>& casters = subjects.casters;
    for (const MeshInstance& instance : instances) {
        if (!meshes.contains(instance.mesh) || !instance.castsShadow || instance.material.transparent) continue;
        const WorldSphere sphere = worldBounds(instance.model, meshes.bounds(instance.mesh));
        if (sphere.centre.y <= lowest + kFloorClearance && isFlatGround(instance, meshes, instance.mesh)) continue;
        const glm::vec3 centre(sunView * glm::vec4(sphere.centre, 1.0f));
        const glm::vec3 reach(sphere.radius);
        casters = casters ? ShadowBox{glm::min(casters->min, centre - reach), glm::max(casters->max, centre + reach)}
                          : ShadowBox{centre - reach, centre + reach};
    }
    return subjects;
}

std::size_t buildSceneGeometry(const std::vector<MeshInstance>& instances, MeshCache& meshes,
                               const GeometryView& view, SceneGeometry& out) {
    out.clear();
    const ViewVolume camera(view.viewProjection);
    std::optional<ViewVolume> sun;
    std::optional<ViewVolume> receivers;
    if (view.shadow) {
        sun.emplace(view.shadow->lightViewProjection);
        receivers.emplace(view.shadow->receiverViewProjection);
    }

    // Kept between frames, so that a steady scene needs no memory to draw.
    static std::vector<Candidate> opaque;
    static std::vector<Candidate> transparent;
    opaque.clear();
    transparent.clear();
    for (std::size_t index = 0; index < instances.size(); ++index) {
        const MeshInstance& instance = instances[index];
        assert(meshes.contains(instance.mesh) && "a mesh instance names a mesh the cache never made");
        if (!meshes.contains(instance.mesh)) {
            continue;
        }
        const WorldSphere sphere = worldBounds(instance.model, meshes.bounds(instance.mesh));
        if (camera.overlapsSphere(sphere.centre, sphere.radius)) {
            const float distance = std::max(glm::length(sphere.centre - view.cameraPosition) - sphere.radius, 1e-3f);
            const float pixels = 2.0f * sphere.radius * view.pixelsPerMetreAtOneMetre / distance;
            const float depth = glm::dot(sphere.centre - view.cameraPosition, view.cameraForward) + sphere.radius;
            const MeshId mesh = meshes.lod(instance.mesh, lodLevelFor(pixels));
            const Candidate c{&instance, mesh, depth, isFlatGround(instance, meshes, mesh)};
            (instance.material.transparent ? transparent : opaque).push_back(c);
        }
        if (!sun || !instance.castsShadow || instance.material.transparent ||
            !sun->overlapsSphere(sphere.centre, sphere.radius)) {
            continue;
        }
        const bool moving = !view.shadow->moving || (*view.shadow->moving)[index] != 0;
        if (moving && !receivers->overlapsSweptSphere(sphere.centre, sphere.radius, view.shadow->sunDirection,
                                                      view.shadow->reach)) {
            continue;
        }
        const float texels = 2.0f * sphere.radius / view.shadow->texelWorldSize;
        const MeshData& mesh = meshes.data(meshes.lod(instance.mesh, lodLevelFor(texels)));
        if (moving) {
            appendShadowMesh(mesh, instance.model, out.movingShadowVertices, out.movingShadowIndices);
        } else {
            appendShadowMesh(mesh, instance.model, out.shadowVertices, out.shadowIndices);
        }
    }

    // The flat ground last, through its own shader, and large things that others stand on after
    // them (sorted by their far side): everything stands on them, so their hidden pixels are never
    // shaded.
    std::sort(opaque.begin(), opaque.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.flatGround, a.instance->material.texture, a.depth) <
               std::tie(b.flatGround, b.instance->material.texture, b.depth);
    });
    // Far to near; at equal depth in the frame's order (instances sit in one list, so their
    // addresses give it), as a stable sort would leave them, without its buffer.
    std::sort(transparent.begin(), transparent.end(), [](const Candidate& a, const Candidate& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.instance < b.instance;
    });
    appendRanges(opaque, meshes, out, out.opaque);
    appendRanges(transparent, meshes, out, out.transparent);
    return opaque.size() + transparent.size();
}

} // namespace sw::render
