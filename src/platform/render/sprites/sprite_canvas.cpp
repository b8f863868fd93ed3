/*
 * Paints smooth-edged shapes on a square of float pixels and turns the result into an 8-bit image.
 * The header's fill and erase ask a shape for its signed distance at each pixel's centre,
 * coverageOf turns that into a share of the pixel, and paint or cut applies it. Later calls work
 * on what is already there, so the order of fills, erases and mirror() matters. Pixels stay
 * premultiplied until image() divides the alpha out again.
 */
#include "platform/render/sprites/sprite_canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace sw::render {

SpriteCanvas::SpriteCanvas(int size)
    : size_(size), pixels_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), glm::vec4(0.0f)) {
    assert(size > 0);
}

// The edge is softened over one pixel's width: a distance of 0 gives 0.5, -0.25 gives 0.75, and
// 0.5 or more outside gives 0.
float SpriteCanvas::coverageOf(float distanceInPixels) {
    return std::clamp(0.5f - distanceInPixels, 0.0f, 1.0f);
}

void SpriteCanvas::paint(std::size_t index, float coverage, glm::vec4 colour) {
    const float alpha = colour.a * coverage;
    const glm::vec4 source(glm::vec3(colour) * alpha, alpha);
    // Source over destination: opaque white at coverage 0.5 on an empty pixel gives 0.5 in all
    // four channels, and the same again gives 0.75.
    pixels_[index] = source + pixels_[index] * (1.0f - alpha);
}

void SpriteCanvas::cut(std::size_t index, float coverage) {
    // Colour and alpha shrink together, so the pixel stays premultiplied and keeps its hue.
    pixels_[index] *= 1.0f - coverage;
}

void SpriteCanvas::mirror() {
    for (auto row = pixels_.begin(); row != pixels_.end(); row += size_) std::reverse(row, row + size_);
}

Image SpriteCanvas::image() const {
    Image image(size_, size_);
    auto toByte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const glm::vec4 p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)];
            const glm::vec3 straight = p.a > 0.0f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
            // The canvas has its bottom row first, so y = 0 goes to the last image row.
            image.set(x, size_ - 1 - y, {toByte(straight.r), toByte(straight.g), toByte(straight.b), toByte(p.a)});
        }
    }
    return image;
}

namespace sdf {

float circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float box(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float cornerRadius, float degrees) {
    glm::vec2 local = p - centre;
    if (degrees != 0.0f) {
        // Turning the point by the opposite angle stands in for turning the box, so the test below
        // can stay axis-aligned.
        const float a = glm::radians(-degrees);
        local = {local.x * std::cos(a) - local.y * std::sin(a), local.x * std::sin(a) + local.y * std::cos(a)};
    }
    // q is measured from the inner box left once the corner radius is taken off. With half size
    // 0.5 and radius 0.2, the centre gives q = -0.3 and a distance of -0.5.
    const glm::vec2 q = glm::abs(local) - halfSize + glm::vec2(cornerRadius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    const float t = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * t) - halfWidth;
}

float polygon(glm::vec2 p, const std::vector<glm::vec2>& points) {
    assert(points.size() >= 3);
    float nearest = glm::dot(p - points[0], p - points[0]);
    float sign = 1.0f;
    // j trails i and starts at the last point, so the first edge closes the outline.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
        const glm::vec2 edge = points[j] - points[i];
        const glm::vec2 w = p - points[i];
        const glm::vec2 offset = w - edge * std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(offset, offset));
        // Crossing count along a horizontal line decides inside or outside.
        const bool above = p.y >= points[i].y;
        const bool below = p.y < points[j].y;
        const bool left = edge.x * w.y > edge.y * w.x;
        if ((above && below && left) || (!above && !below && !left)) {
            sign = -sign;
        }
    }
    return sign * std::sqrt(nearest);
}

std::vector<glm::vec2> rotated(std::vector<glm::vec2> points, glm::vec2 centre, float degrees) {
    const float a = glm::radians(degrees);
    for (glm::vec2& p : points) {
        const glm::vec2 d = p - centre;
        p = centre + glm::vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
    }
    return points;
}

} // namespace sdf
} // namespace sw::render
