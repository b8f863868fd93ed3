#pragma once
// UI quads as vertices, and where a block of rasterised text sits in its rect.
#include "platform/render/render_frame.h"

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace sw::render {

// One UI vertex as the UI shader reads it (attribute locations 0..4).
struct UiVertex {
    glm::vec2 position; // pixels, origin bottom-left
    glm::vec2 uv;
    glm::vec4 colour;   // premultiplied
    glm::vec2 local;    // pixels from the quad's centre
    glm::vec3 shape;    // half width, half height, corner radius
};

// Whether something of this colour and opacity shows at all: a fully transparent full-screen
// quad still costs the rasteriser every one of its pixels.
bool uiVisible(glm::vec4 colour, float opacity);

// Two triangles; `colour` is straight alpha and gets premultiplied with `opacity`. Nothing is
// added for an empty or negative rect, nor for one that would not show (see uiVisible).
void appendQuad(std::vector<UiVertex>& out, const UiRect& rect, const UiRect& uv, glm::vec4 colour, float opacity,
                float cornerRadius);

// The rect a width x height text image takes inside `box`, on whole pixels so glyphs stay sharp.
// Text larger than the box overflows it evenly for centred alignments.
UiRect placeText(const UiRect& box, int width, int height, TextAlign align, TextVerticalAlign verticalAlign);

} // namespace sw::render
