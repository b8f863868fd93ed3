#pragma once
// Draws the sun's depth map from the frame's merged shadow-caster geometry.
#include "platform/render/render_stats.h"
#include "platform/render/passes/scene_geometry.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/passes/shadow_fit.h"
#include "platform/render/gl/stream_buffer.h"

#include <cstdint>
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

    // Draws the map, unless it already holds these casters seen this way: a site that stands
    // still under a still sun costs nothing after its first frame.
    void draw(const ShadowProjection& projection, const SceneGeometry& geometry, RenderStats& stats);
    // The depth map, for sampling with a shadow sampler.
    void bindMap(int unit) const;
    int mapSize() const { return mapSize_; }

private:
    int mapSize_;
    std::uint32_t depth_ = 0;
    std::uint32_t framebuffer_ = 0;
    ShaderProgram program_;
    std::uint32_t vertexArray_ = 0;
    StreamBuffer vertices_{StreamBuffer::Kind::Vertices};
    StreamBuffer indices_{StreamBuffer::Kind::Indices};
    // What the map holds now.
    bool drawn_ = false;
    glm::mat4 drawnProjection_{0.0f};
    std::vector<glm::vec3> drawnVertices_;
    std::vector<std::uint32_t> drawnIndices_;
};

} // namespace sw::render
