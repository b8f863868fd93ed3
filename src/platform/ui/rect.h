#pragma once
// An axis-aligned rectangle: its bottom-left corner and its size.
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace sw {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    // Edges count as inside, so that a point on the seam of two widgets hits the upper one.
    bool contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// A rect of `size` placed so that `pivot` (0 to 1 across it) is at the origin.
inline Rect rectAround(glm::vec2 size, glm::vec2 pivot) { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

// The bounds of a rect carried through a transform (turned rects get the box around them).
inline Rect transformedBounds(const glm::mat4& m, const Rect& r) {
    glm::vec2 lo(0.0f), hi(0.0f);
    const glm::vec2 corners[4] = {r.min(), {r.x + r.width, r.y}, {r.x, r.y + r.height}, r.max()};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p(m * glm::vec4(corners[i], 0.0f, 1.0f));
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace sw
