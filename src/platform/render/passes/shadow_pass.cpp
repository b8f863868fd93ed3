#include "platform/render/passes/shadow_pass.h"

#include "platform/render/gl/gl_check.h"
#include "platform/render/passes/shaders.h"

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
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, mapSize, mapSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // glDrawBuffers, not glDrawBuffer: OpenGL ES 3 (WebGL 2) has only the plural form.
    const GLenum noColour = GL_NONE;
    glDrawBuffers(1, &noColour);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &depth_);
        throw std::runtime_error("the driver cannot render a " + std::to_string(mapSize) + "x" +
                                 std::to_string(mapSize) + " shadow map");
    }
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    vertices_.bind();
    indices_.bind();
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindVertexArray(0);
}

ShadowPass::~ShadowPass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

void ShadowPass::draw(const ShadowProjection& projection, const SceneGeometry& geometry, RenderStats& stats) {
    if (drawn_ && projection.lightViewProjection == drawnProjection_ && geometry.shadowVertices == drawnVertices_ &&
        geometry.shadowIndices == drawnIndices_) {
        return;
    }
    drawn_ = true;
    drawnProjection_ = projection.lightViewProjection;
    drawnVertices_ = geometry.shadowVertices;
    drawnIndices_ = geometry.shadowIndices;
    glBindVertexArray(vertexArray_);
    vertices_.upload(geometry.shadowVertices);
    indices_.upload(geometry.shadowIndices);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, mapSize_, mapSize_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Only faces towards the sun cast: half the triangles, and a single-sided plane still casts.
    // The offset keeps those lit faces from shadowing themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glClear(GL_DEPTH_BUFFER_BIT);

    program_.use();
    program_.set("uLightViewProjection", projection.lightViewProjection);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(geometry.shadowIndices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    glDisable(GL_POLYGON_OFFSET_FILL);
    checkGl("the shadow pass");
}

void ShadowPass::bindMap(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, depth_);
}

} // namespace sw::render
