/*
 * Keeps an offscreen colour and depth target for the world and draws its colour over another
 * target of any size. source must come before draw: it makes the framebuffer, or hands back the
 * present one while the size is unchanged, and draw samples what was rendered there.
 */
#include "platform/render/passes/stretch_pass.h"

#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/gl_check.h"
#include "platform/render/passes/shaders.h"

#include <cassert>
#include <string>

#include <epoxy/gl.h>

namespace sw::render {
namespace {
constexpr int kSourceUnit = 0;
} // namespace

StretchPass::StretchPass()
    : program_("stretch", {shaders::kVersion, shaders::kStretchVertex}, {shaders::kVersion, shaders::kStretchFragment}) {
    glGenVertexArrays(1, &vertexArray_); // core profile draws need one, even with no attributes
}

StretchPass::~StretchPass() {
    release();
    glDeleteVertexArrays(1, &vertexArray_);
}

// A nonzero framebuffer_ stands for all three objects, which source makes together. Zeroing the
// names makes a second call harmless.
void StretchPass::release() {
    if (framebuffer_ == 0) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

// A call with a new size deletes the old objects, so a RenderTarget returned earlier no longer
// holds. It also leaves framebuffer 0 bound, so the caller has to bind the result.
RenderTarget StretchPass::source(int width, int height) {
    if (framebuffer_ != 0 && width == width_ && height == height_) {
        return {framebuffer_, width_, height_};
    }
    release();
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has one level, and the default minifying filter would need mipmaps. Clamping
    // keeps the opposite edge from blending in at the borders.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // release clears framebuffer_, so a later call tries again instead of returning the failed
    // one.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        release();
        throw GlContextError("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                             " framebuffer for the world (status " + std::to_string(status) + ")");
    }
    width_ = width;
    height_ = height;
    return {framebuffer_, width_, height_};
}

void StretchPass::draw(const RenderTarget& target) {
    assert(framebuffer_ != 0 && "the stretch pass draws a source it was never asked to make");
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // The source fills this viewport whatever its shape: 1280x720 on 1920x1080 is enlarged 1.5
    // times each way.
    glViewport(0, 0, target.width, target.height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.use();
    program_.set("uSource", kSourceUnit);
    glActiveTexture(GL_TEXTURE0 + kSourceUnit);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The mask also governs glClear: left off, later depth clears would do nothing.
    glDepthMask(GL_TRUE);
    checkGl("the stretch pass");
}

} // namespace sw::render
