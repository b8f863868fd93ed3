/*
 * Uploads the frame's merged vertices and indices once, then draws them as runs of indices,
 * switching between the general scene program and the flat ground one. The call to prepare has to
 * come before the draws: it fills the buffers and gives both programs the frame's camera, light,
 * fog and shadow values, while the draws set depth, blend and culling state and walk their list of
 * ranges. Opaque ranges go first, since the transparent ones are tested against the depth they
 * leave.
 */
#include "platform/render/passes/scene_pass.h"

#include "platform/render/gl/gl_check.h"
#include "platform/render/passes/shaders.h"
#include "platform/render/passes/shadow_pass.h"

#include <cstddef>

#include <epoxy/gl.h>

namespace sw::render {
namespace {

constexpr int kTextureUnit = 0;
constexpr int kShadowUnit = 1;

const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

ScenePass::ScenePass()
    : program_("scene", {shaders::kVersion, shaders::kCommon, shaders::kSceneVertexInputs, shaders::kSceneVertex},
               {shaders::kVersion, shaders::kCommon, shaders::kSceneLight, shaders::kSceneSurface, shaders::kSceneFragment}),
      flatGround_("flat ground",
                  {shaders::kVersion, shaders::kCommon, shaders::kSceneLight, shaders::kSceneVertexInputs,
                   shaders::kFlatGroundVertex},
                  {shaders::kVersion, shaders::kCommon, shaders::kSceneLight, shaders::kSceneSurface,
                   shaders::kFlatGroundFragment}) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    // The vertex array records the index buffer bound while it is current, and an attribute
    // pointer records the vertex buffer bound when it is set, so both are bound before the layout
    // is described.
    vertices_.bind();
    indices_.bind();
    auto attribute = [](GLuint location, GLint components, GLenum type, GLboolean normalise, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, type, normalise, sizeof(SceneVertex), byteOffset(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(SceneVertex, position));
    attribute(1, 3, GL_FLOAT, GL_FALSE, offsetof(SceneVertex, normal));
    attribute(2, 2, GL_FLOAT, GL_FALSE, offsetof(SceneVertex, uv));
    // Normalised, so a byte of 255 reaches the shader as 1.0 and 128 as about 0.502.
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(SceneVertex, colour));
    attribute(4, 1, GL_FLOAT, GL_FALSE, offsetof(SceneVertex, lit));
    glBindVertexArray(0);
}

ScenePass::~ScenePass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void ScenePass::prepare(const SceneGeometry& geometry, const FrameContext& context,
                        const std::optional<ShadowProjection>& shadow, const ShadowPass& shadowPass) {
    glBindVertexArray(vertexArray_);
    vertices_.upload(geometry.vertices);
    indices_.upload(geometry.indices);

    for (ShaderProgram* program : {&program_, &flatGround_}) {
        program->use();
        program->set("uViewProjection", context.viewProjection);
        program->set("uCameraPosition", context.cameraPosition);
        program->set("uSunTowards", context.sunTowards);
        program->set("uSunLight", context.sunLight);
        program->set("uAmbientSky", context.ambientSky);
        program->set("uAmbientGround", context.ambientGround);
        setFogUniforms(*program, context);
        program->set("uTexture", kTextureUnit);
        // Set even without shadows: GL refuses to draw when samplers of different types share a
        // texture unit, and both would start at unit 0.
        program->set("uShadowMap", kShadowUnit);
        program->set("uShadowsEnabled", shadow ? 1.0f : 0.0f);
        if (shadow) {
            program->set("uLightViewProjection", shadow->lightViewProjection);
            // In metres: with texels of 0.04 the lookup moves 0.06 along the normal, so a coarser
            // map gets a larger offset.
            program->set("uShadowNormalOffset", shadow->texelWorldSize * 1.5f);
        }
    }
    shadowPass.bindMap(kShadowUnit);
}

void ScenePass::drawOpaque(const SceneGeometry& geometry, const TextureStore& textures, RenderStats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // One winding serves mirrored instances too, because appendIndices has already swapped their
    // triangles' order.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // left-handed space: outward faces wind clockwise on screen
    draw(geometry.opaque, textures, stats);
    checkGl("the opaque pass");
}

void ScenePass::drawTransparent(const SceneGeometry& geometry, const TextureStore& textures, RenderStats& stats) {
    if (geometry.transparent.empty()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The shader's colour is already multiplied by alpha, so it is added whole: 0.8 at alpha 0.25
    // arrives as 0.2, plus 0.75 of what lies behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    draw(geometry.transparent, textures, stats);
    // Clearing the depth buffer obeys this mask too, so leaving it off would keep old depths.
    glDepthMask(GL_TRUE);
    checkGl("the transparent pass");
}

void ScenePass::draw(const std::vector<GeometryRange>& ranges, const TextureStore& textures, RenderStats& stats) {
    glBindVertexArray(vertexArray_);
    for (const GeometryRange& range : ranges) {
        (range.flatGround ? flatGround_ : program_).use();
        textures.bind(range.texture, kTextureUnit);
        // With an index buffer bound, the last argument is an offset in bytes: firstIndex 300
        // becomes 1200.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                       byteOffset(range.firstIndex * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
}

} // namespace sw::render
