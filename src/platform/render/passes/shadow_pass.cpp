/*
 * Renders the casters' depth into two square maps of one size and picks the one shadows are read
 * from. draw compares the projection and caster lists with what each map was last drawn from,
 * redraws what differs and points sampled_ at the result, so it has to run before bindMap in a
 * frame. The moving layer rests on the still map: redrawing that one voids the other. Both layers
 * share one program, vertex array and pair of stream buffers.
 */
#include "platform/render/passes/shadow_pass.h"

#include "platform/render/gl/gl_check.h"
#include "platform/render/passes/shaders.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <epoxy/gl.h>

namespace sw::render {

ShadowPass::ShadowPass(int mapSize)
    : mapSize_(mapSize),
      program_("shadow", {shaders::kVersion, shaders::kShadowVertex}, {shaders::kVersion, shaders::kShadowFragment}) {
    if (mapSize <= 0) {
        throw std::invalid_argument("the shadow map needs a positive size, not " + std::to_string(mapSize));
    }
    still_ = makeMap();
    whole_ = makeMap();
    glGenVertexArrays(1, &vertexArray_);
    // The vertex array remembers the index buffer bound to it and, from glVertexAttribPointer, the
    // vertex buffer, so both are bound while it is.
    glBindVertexArray(vertexArray_);
    vertices_.bind();
    indices_.bind();
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindVertexArray(0);
}

ShadowPass::DepthMap ShadowPass::makeMap() const {
    DepthMap map;
    glGenTextures(1, &map.texture);
    glBindTexture(GL_TEXTURE_2D, map.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, mapSize_, mapSize_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup gives the outcome of comparing its reference depth with the stored one, and linear
    // filtering can blend the outcomes of neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &map.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
    // glDrawBuffers, not glDrawBuffer: OpenGL ES 3 (WebGL 2) has only the plural form.
    const GLenum noColour = GL_NONE;
    glDrawBuffers(1, &noColour);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // DepthMap has no destructor, so both names must be deleted before the throw.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &map.framebuffer);
        glDeleteTextures(1, &map.texture);
        throw std::runtime_error("the driver cannot render a " + std::to_string(mapSize_) + "x" +
                                 std::to_string(mapSize_) + " shadow map");
    }
    return map;
}

ShadowPass::~ShadowPass() {
    glDeleteVertexArrays(1, &vertexArray_);
    for (const DepthMap* map : {&still_, &whole_}) {
        glDeleteFramebuffers(1, &map->framebuffer);
        glDeleteTextures(1, &map->texture);
    }
}

void ShadowPass::draw(const ShadowProjection& projection, const SceneGeometry& geometry, RenderStats& stats) {
    const glm::mat4& light = projection.lightViewProjection;
    // Any difference in the matrix or the lists counts. A box that ShadowFitKeeper kept gives an
    // equal matrix again, so the map survives a small camera move.
    const bool stillKept = stillDrawn_.holds(light, geometry.shadowVertices, geometry.shadowIndices);
    if (!stillKept) {
        drawCasters(still_, true, light, geometry.shadowVertices, geometry.shadowIndices, stats);
        stillDrawn_.keep(light, geometry.shadowVertices, geometry.shadowIndices);
        // The moving casters lie over the old still map, so their record is void and the next copy
        // must take the full map.
        movingDrawn_.valid = false;
        wholeDiffers_.reset();
        ++stats.stillShadowMaps;
    }
    // whole_ and its records stay as they are: if the same movers return over the same still map,
    // it is used again without drawing.
    if (geometry.movingShadowIndices.empty()) {
        sampled_ = &still_;
        return;
    }
    sampled_ = &whole_;
    if (movingDrawn_.holds(light, geometry.movingShadowVertices, geometry.movingShadowIndices)) {
        return;
    }
    // The still map copied back over where the moving casters were: only their footprint, unless
    // the still map itself was drawn again.
    const TexelRect copy = wholeDiffers_.value_or(TexelRect{0, 0, mapSize_, mapSize_});
    // Casters wholly off the map leave nothing to copy: on 1024 texels, clip x from 1.5 to 2
    // clamps to x0 = x1 = 1024.
    if (copy.x0 < copy.x1 && copy.y0 < copy.y1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, whole_.framebuffer);
        glBlitFramebuffer(copy.x0, copy.y0, copy.x1, copy.y1, copy.x0, copy.y0, copy.x1, copy.y1, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    // Replaced only after the copy has used the old footprint.
    wholeDiffers_ = footprint(light, geometry.movingShadowVertices);
    drawCasters(whole_, false, light, geometry.movingShadowVertices, geometry.movingShadowIndices, stats);
    movingDrawn_.keep(light, geometry.movingShadowVertices, geometry.movingShadowIndices);
    ++stats.movingShadowMaps;
}

// Takes the bounds of the vertices in clip space and maps -1..1 to texels. On 1024 texels, clip x
// from 0 to 0.25 gives 512 and 640, widened to 511 and 642, the latter excluded. Clamping before
// the cast keeps far-off values in an int's range.
ShadowPass::TexelRect ShadowPass::footprint(const glm::mat4& projection, const std::vector<glm::vec3>& vertices) const {
    glm::vec2 low(INFINITY);
    glm::vec2 high(-INFINITY);
    for (const glm::vec3& v : vertices) {
        const glm::vec2 clip(projection * glm::vec4(v, 1.0f)); // orthographic: w is 1
        low = glm::min(low, clip);
        high = glm::max(high, clip);
    }
    const float texels = static_cast<float>(mapSize_);
    const auto toTexel = [&](float clip, float spare) {
        return static_cast<int>(std::clamp(std::floor((clip * 0.5f + 0.5f) * texels + spare), 0.0f, texels));
    };
    return {toTexel(low.x, -1.0f), toTexel(low.y, -1.0f), toTexel(high.x, 2.0f), toTexel(high.y, 2.0f)};
}

void ShadowPass::drawCasters(const DepthMap& map, bool clear, const glm::mat4& projection,
                             const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices,
                             RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, 0, mapSize_, mapSize_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // glClear obeys the depth mask, so this must come before it.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    // Checked after the clear, so that a still map without casters is emptied of its old depths.
    if (indices.empty()) {
        checkGl("the shadow pass");
        return;
    }
    glBindVertexArray(vertexArray_);
    vertices_.upload(vertices);
    indices_.upload(indices);
    // Only faces towards the sun cast: half the triangles, and a single-sided plane still casts.
    // The offset keeps those lit faces from shadowing themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The first number scales with the triangle's slope in depth, the second is a constant step;
    // both push the stored depth away from the sun.
    glPolygonOffset(1.5f, 2.0f);
    program_.use();
    program_.set("uLightViewProjection", projection);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    glDisable(GL_POLYGON_OFFSET_FILL);
    checkGl("the shadow pass");
}

// Leaves `unit` as the active texture unit.
void ShadowPass::bindMap(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, sampled_->texture);
}

} // namespace sw::render
