/*
 * Does the arithmetic behind UI drawing on plain values, with no OpenGL calls. A quad becomes six
 * vertices that each carry the whole quad's shape, so quads of different sizes and corner radii
 * can share one buffer and one draw call. Text takes the same path: its placed rect is passed to
 * the quad builder.
 */
#include "platform/render/passes/ui_geometry.h"

#include <algorithm>
#include <cmath>

namespace sw::render {

bool uiVisible(glm::vec4 colour, float opacity) {
    return colour.a * opacity > 0.0f;
}

void appendQuad(std::vector<UiVertex>& out, const UiRect& rect, const UiRect& uv, glm::vec4 colour, float opacity,
                float cornerRadius) {
    // The sizes are tested with a negated > so that a NaN width or height is refused too.
    if (!(rect.width > 0.0f && rect.height > 0.0f) || !uiVisible(colour, opacity)) {
        return;
    }
    const float alpha = std::clamp(colour.a * opacity, 0.0f, 1.0f);
    // Straight (1, 0.5, 0, 0.5) at opacity 0.5 gives alpha 0.25 and is stored as (0.25, 0.125, 0,
    // 0.25).
    const glm::vec4 premultiplied(glm::vec3(colour) * alpha, alpha);
    const glm::vec2 half(rect.width * 0.5f, rect.height * 0.5f);
    // A corner can't be rounder than half the shorter side: a 100 x 20 quad asked for radius 50
    // gets 10.
    const glm::vec3 shape(half, std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y)));
    const glm::vec2 corners[4] = {{rect.x, rect.y},
                                  {rect.x + rect.width, rect.y},
                                  {rect.x + rect.width, rect.y + rect.height},
                                  {rect.x, rect.y + rect.height}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                              {uv.x, uv.y + uv.height}};
    const glm::vec2 centre(rect.x + half.x, rect.y + half.y);
    for (int i : {0, 1, 2, 0, 2, 3}) {
        out.push_back({corners[i], uvs[i], premultiplied, corners[i] - centre, shape});
    }
}

UiRect placeText(const UiRect& box, int width, int height, TextAlign align, TextVerticalAlign verticalAlign) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    float x = box.x;
    switch (align) {
    case TextAlign::Left: x = box.x; break;
    case TextAlign::Centre: x = box.x + (box.width - w) * 0.5f; break;
    case TextAlign::Right: x = box.x + box.width - w; break;
    }
    float y = box.y;
    switch (verticalAlign) {
    // With y up the top edge is the larger y: a box at y 10, 100 high, puts 20 pixel high text at
    // y 90.
    case TextVerticalAlign::Top: y = box.y + box.height - h; break;
    case TextVerticalAlign::Middle: y = box.y + (box.height - h) * 0.5f; break;
    case TextVerticalAlign::Bottom: y = box.y; break;
    }
    return {std::round(x), std::round(y), w, h};
}

} // namespace sw::render
