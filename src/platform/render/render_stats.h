#pragma once
// What the last frame cost, for benchmarks and the debug overlay.
#include <cstddef>

namespace sw::render {

struct RenderStats {
    std::size_t drawCalls = 0;
    std::size_t triangles = 0; // world triangles, shadow map included
    std::size_t instances = 0;
    std::size_t particles = 0;
    std::size_t uiQuads = 0; // text runs included
    // Shadow maps drawn: of what stands still, and of what moved lately over a copy of that.
    std::size_t stillShadowMaps = 0;
    std::size_t movingShadowMaps = 0;
};

} // namespace sw::render
