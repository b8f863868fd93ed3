#pragma once
// A framebuffer of its own, for drawing with no window and reading the picture back.
// Needs a current OpenGL context for its whole life.
#include "platform/render/image.h"
#include "platform/render/render_target.h"

namespace sw::render {

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    RenderTarget target() const { return {framebuffer_, width_, height_}; }
    // The finished picture, top row first. Waits for drawing to finish.
    Image readPixels() const;

private:
    int width_;
    int height_;
    std::uint32_t framebuffer_ = 0;
    std::uint32_t colour_ = 0;
    std::uint32_t depth_ = 0;
};

// Reads any target's pixels (a window's back buffer before the swap, say), top row first.
Image readFramebuffer(const RenderTarget& target);

} // namespace sw::render
