#pragma once
// A square canvas for drawing icons from signed distance shapes with smooth edges. Coordinates are
// in units of the canvas side: (0, 0) is the bottom-left corner, (1, 1) the top-right.
#include "platform/render/image.h"

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace sw::render {

class SpriteCanvas {
public:
    explicit SpriteCanvas(int size);

    // `shape(p)` is the signed distance from p to the shape's edge, negative inside.
    template <class Shape>
    void fill(const Shape& shape, glm::vec4 colour) {
        forEachPixel(shape, [&](std::size_t i, float coverage) { paint(i, coverage, colour); });
    }
    // Cuts a shape out of what is drawn so far (keyholes, gear holes).
    template <class Shape>
    void erase(const Shape& shape) {
        forEachPixel(shape, [&](std::size_t i, float coverage) { cut(i, coverage); });
    }

    // Flips what is drawn so far left for right, about the canvas's middle.
    void mirror();

    Image image() const;

private:
    template <class Shape, class Apply>
    void forEachPixel(const Shape& shape, const Apply& apply) {
        const float pixel = 1.0f / static_cast<float>(size_);
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel);
                const float coverage = coverageOf(shape(p) / pixel);
                if (coverage > 0.0f) {
                    apply(static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x),
                          coverage);
                }
            }
        }
    }
    static float coverageOf(float distanceInPixels);
    void paint(std::size_t index, float coverage, glm::vec4 colour);
    void cut(std::size_t index, float coverage);

    int size_;
    std::vector<glm::vec4> pixels_; // premultiplied, bottom row first
};

// Signed distance shapes for the canvas.
namespace sdf {
float circle(glm::vec2 p, glm::vec2 centre, float radius);
// A box with rounded corners, optionally turned by `degrees` about its centre.
float box(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float cornerRadius = 0.0f, float degrees = 0.0f);
// A stroke from a to b with round ends.
float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
// Any simple polygon, convex or not.
float polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
// Turns points about a centre (for arrows pointing four ways).
std::vector<glm::vec2> rotated(std::vector<glm::vec2> points, glm::vec2 centre, float degrees);
} // namespace sdf

} // namespace sw::render
