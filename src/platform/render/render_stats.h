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
};

} // namespace sw::render
