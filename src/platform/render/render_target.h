#pragma once
// Where a frame is drawn: an OpenGL framebuffer (0 is a window's) and its size in pixels.
#include <cstdint>

namespace sw::render {

struct RenderTarget {
    std::uint32_t framebuffer = 0;
    int width = 0;
    int height = 0;
};

} // namespace sw::render
