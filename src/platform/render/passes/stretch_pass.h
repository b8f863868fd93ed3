#pragma once
// The world drawn smaller than the target, then stretched smoothly over it: a framebuffer whose
// colour is a texture, and one screen-filling triangle that samples it. A software rasteriser
// stretches this way at a fraction of what glBlitFramebuffer costs it, and a shader that only
// samples a texture takes its fastest path.
#include "platform/render/gl/shader_program.h"
#include "platform/render/render_target.h"

#include <cstdint>

namespace sw::render {

class StretchPass {
public:
    StretchPass();
    ~StretchPass();
    StretchPass(const StretchPass&) = delete;
    StretchPass& operator=(const StretchPass&) = delete;

    // The framebuffer to draw the world into, made (again) at this size when it differs.
    RenderTarget source(int width, int height);
    // The source stretched over all of `target`, replacing what was there.
    void draw(const RenderTarget& target);
    // Frees the framebuffer while the world is drawn at full size.
    void release();

private:
    ShaderProgram program_;
    std::uint32_t vertexArray_ = 0;
    std::uint32_t framebuffer_ = 0;
    std::uint32_t colour_ = 0; // texture
    std::uint32_t depth_ = 0;  // renderbuffer
    int width_ = 0;
    int height_ = 0;
};

} // namespace sw::render
