#pragma once
// Draws the sun's depth map from the frame's merged shadow-caster geometry, in two layers: a map
// of what stands still, kept across frames, and, while anything moves, a copy of it with the
// moving casters drawn over it.
#include "platform/render/render_stats.h"
#include "platform/render/passes/scene_geometry.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/passes/shadow_fit.h"
#include "platform/render/gl/stream_buffer.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace sw::render {

class ShadowPass {
public:
    explicit ShadowPass(int mapSize);
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    // Draws the still map again only when its casters, or the way the sun sees them, changed, and
    // the moving layer only when that or its casters changed: a site that stands still under a
    // still sun costs nothing after its first frame, and a swinging crane costs its own casters.
    void draw(const ShadowProjection& projection, const SceneGeometry& geometry, RenderStats& stats);
    // The depth map this frame's shadows are in, for sampling with a shadow sampler.
    void bindMap(int unit) const;
    int mapSize() const { return mapSize_; }

private:
    struct DepthMap {
        std::uint32_t texture = 0;
        std::uint32_t framebuffer = 0;
    };
    // What a map holds now.
    struct Drawn {
        bool valid = false;
        glm::mat4 projection{0.0f};
        std::vector<glm::vec3> vertices;
        std::vector<std::uint32_t> indices;

        bool holds(const glm::mat4& p, const std::vector<glm::vec3>& v, const std::vector<std::uint32_t>& i) const {
            return valid && p == projection && v == vertices && i == indices;
        }
        void keep(const glm::mat4& p, const std::vector<glm::vec3>& v, const std::vector<std::uint32_t>& i) {
            valid = true;
            projection = p;
            vertices = v;
            indices = i;
        }
    };

    // A rectangle of map texels, from x0, y0 up to but not including x1, y1.
    struct TexelRect {
        int x0, y0, x1, y1;
    };
    DepthMap makeMap() const;
    // The texels these casters can cover, seen through `projection`, with a texel to spare for
    // the filtered lookup.
    TexelRect footprint(const glm::mat4& projection, const std::vector<glm::vec3>& vertices) const;
    // Draws the casters into `map`, cleared first or over what it holds.
    void drawCasters(const DepthMap& map, bool clear, const glm::mat4& projection,
                     const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices,
                     RenderStats& stats);

    int mapSize_;
    ShaderProgram program_;
    DepthMap still_;
    DepthMap whole_; // the still map with the moving casters over it
    const DepthMap* sampled_ = &still_;
    std::uint32_t vertexArray_ = 0;
    StreamBuffer vertices_{StreamBuffer::Kind::Vertices};
    StreamBuffer indices_{StreamBuffer::Kind::Indices};
    Drawn stillDrawn_;
    Drawn movingDrawn_; // only valid over the still map as it is now
    // Where the whole map differs from the still one: the moving casters' last footprint, so
    // that only that is copied back; none when the whole map is to be copied.
    std::optional<TexelRect> wholeDiffers_;
};

} // namespace sw::render
