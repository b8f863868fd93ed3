#pragma once
// Draws the frame's merged world geometry lit by the sun (with its shadow map) and ambient light,
// fogged: opaque first, then transparent blended over it.
#include "platform/render/passes/frame_context.h"
#include "platform/render/render_stats.h"
#include "platform/render/passes/scene_geometry.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/passes/shadow_fit.h"
#include "platform/render/gl/stream_buffer.h"
#include "platform/render/gl/texture_store.h"

#include <optional>

namespace sw::render {

class ShadowPass;

class ScenePass {
public:
    ScenePass();
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // Uploads the frame's geometry and sets its lights, fog and shadow for the draws that follow.
    void prepare(const SceneGeometry& geometry, const FrameContext& context,
                 const std::optional<ShadowProjection>& shadow, const ShadowPass& shadowPass);
    void drawOpaque(const SceneGeometry& geometry, const TextureStore& textures, RenderStats& stats);
    // Blended over what is drawn, without writing depth.
    void drawTransparent(const SceneGeometry& geometry, const TextureStore& textures, RenderStats& stats);

private:
    void draw(const std::vector<GeometryRange>& ranges, const TextureStore& textures, RenderStats& stats);

    ShaderProgram program_;
    ShaderProgram flatGround_;
    std::uint32_t vertexArray_ = 0;
    StreamBuffer vertices_{StreamBuffer::Kind::Vertices};
    StreamBuffer indices_{StreamBuffer::Kind::Indices};
};

} // namespace sw::render
