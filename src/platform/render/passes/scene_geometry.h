#pragma once
// The frame's mesh instances merged into world-space triangle lists, ready to draw in a few calls.
// A software rasteriser pays a fixed price for every instance it draws, far more than this costs:
// so instances outside the view are dropped, small ones take coarser meshes, and the rest are
// transformed here. Opaque triangles go near to far (hidden pixels are rejected before shading),
// flat ground after the rest, transparent ones far to near. Shadow casters get their own culling and level of detail.
#include "platform/render/passes/shadow_fit.h"
#include "platform/render/render_frame.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

namespace sw::render {

// One vertex as the scene shader reads it (attribute locations 0..4).
struct SceneVertex {
    glm::vec3 position; // world
    glm::vec3 normal;   // world, unit length
    glm::vec2 uv;
    std::uint8_t colour[4]; // sRGB, straight alpha
    float lit;
};

// Triangles drawn with one texture, as a run of indices.
struct GeometryRange {
    TextureId texture;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    bool flatGround = false; // opaque, lit, flat and facing up: drawn with the cheaper ground shader
};

struct SceneGeometry {
    std::vector<SceneVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<GeometryRange> opaque;
    std::vector<GeometryRange> transparent; // in drawing order
    // Shadow casters, world space: those that stand still, and those that moved lately.
    std::vector<glm::vec3> shadowVertices;
    std::vector<std::uint32_t> shadowIndices;
    std::vector<glm::vec3> movingShadowVertices;
    std::vector<std::uint32_t> movingShadowIndices;

    void clear();
    std::size_t triangleCount() const {
        return (indices.size() + shadowIndices.size() + movingShadowIndices.size()) / 3;
    }
    bool hasShadowCasters() const { return !shadowIndices.empty() || !movingShadowIndices.empty(); }
};

struct GeometryView {
    glm::mat4 viewProjection;
    glm::vec3 cameraPosition;
    glm::vec3 cameraForward;
    float pixelsPerMetreAtOneMetre; // viewport height / (2 tan(fov / 2))
    // When shadows are drawn: the sun's world-to-clip matrix and its texel size in metres, and the
    // camera's view out to the shadow distance, where shadows can be seen.
    struct Shadow {
        glm::mat4 lightViewProjection;
        float texelWorldSize;
        glm::mat4 receiverViewProjection;
        glm::vec3 sunDirection; // unit, the way the light travels
        float reach;            // how far a shadow can fall from its caster
        // One flag per instance, 1 for one that moved lately (CasterMotion); none: all did.
        // Those that stand still are kept whatever the camera sees, so that their list stays
        // the same while the camera moves inside the map.
        const std::vector<std::uint8_t>* moving = nullptr;
    };
    std::optional<Shadow> shadow;
};

// The level of detail for something this many pixels (or shadow texels) across.
int lodLevelFor(float projectedDiameter);

// What the shadow map is fitted to: the heights of the lit, opaque instances that the camera
// sees (a flat floor stands at its own height, anything else spans its bounding sphere), and the
// box in the sun's frame of everything that casts. A floor at the lowest height casts on nothing.
struct ShadowSubjects {
    std::optional<ReceiverHeights> receivers; // none: nothing in view takes a shadow
    std::optional<ShadowBox> casters;         // none: nothing casts
};
ShadowSubjects shadowSubjects(const std::vector<MeshInstance>& instances, const MeshCache& meshes,
                              const glm::mat4& viewProjection, const glm::mat4& sunView);

// Fills `out`, reusing its storage; returns how many instances will be seen. Instances whose mesh
// is not in `meshes` are a programming error: asserted, and skipped in release builds.
std::size_t buildSceneGeometry(const std::vector<MeshInstance>& instances, MeshCache& meshes,
                               const GeometryView& view, SceneGeometry& out);

} // namespace sw::render
