/*
 * Gives drawing code a framebuffer with no window behind it and copies finished pictures back into
 * memory. The constructor joins a colour and a depth renderbuffer to the framebuffer, target()
 * describes it to whoever draws, and readPixels() passes that same description to readFramebuffer.
 * The calls act on the current context, so the one that made the objects must be current again
 * when they are read or destroyed.
 */
#include "platform/render/gl/offscreen_target.h"

#include "platform/render/gl/gl_context.h"

#include <cstring>

#include <epoxy/gl.h>

namespace sw::render {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw GlContextError("an offscreen target needs a positive size, not " + std::to_string(width) +
                             "x" + std::to_string(height));
    }
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The destructor does not run for a constructor that throws, so the three objects are deleted
    // here before the error goes out.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
        throw GlContextError("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                             " offscreen framebuffer (status " + std::to_string(status) + ")");
    }
}

OffscreenTarget::~OffscreenTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

Image OffscreenTarget::readPixels() const {
    return readFramebuffer(target());
}

Image readFramebuffer(const RenderTarget& target) {
    Image image(target.width, target.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // OpenGL reads the bottom row first.
    const std::size_t rowBytes = static_cast<std::size_t>(target.width) * 4;
    std::vector<std::uint8_t> row(rowBytes);
    // Swaps rows from the outside in until the two indices meet, with row as the spare copy. At
    // height 5, rows 0 and 4 change places, then 1 and 3, and row 2 stays where it is.
    for (int top = 0, bottom = target.height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = &image.rgba[static_cast<std::size_t>(top) * rowBytes];
        std::uint8_t* b = &image.rgba[static_cast<std::size_t>(bottom) * rowBytes];
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
    return image;
}

} // namespace sw::render
