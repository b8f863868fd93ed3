/*
 * Checks the arithmetic of UI layout without drawing anything: where a block of text goes in its
 * box, and which six vertices a quad becomes. Rects start at their lower left corner with y
 * running up, so text aligned to the top has the larger y.
 */
#include "platform/render/passes/ui_geometry.h"

#include <gtest/gtest.h>

namespace sw::render {
namespace {

TEST(UiGeometry, TextSitsInItsBoxByAlignment) {
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        float x, y;
    };
    // The box spans x 10 to 110 and y 20 to 70. For text of 40 by 20, centring gives 10 + (100 -
    // 40) / 2 = 40 and 20 + (50 - 20) / 2 = 35, while right and top give 110 - 40 = 70 and 70 - 20
    // = 50.
    const UiRect box{10.0f, 20.0f, 100.0f, 50.0f};
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, 10, 50},     {TextAlign::Centre, TextVerticalAlign::Middle, 40, 35},
        {TextAlign::Right, TextVerticalAlign::Bottom, 70, 20}, {TextAlign::Right, TextVerticalAlign::Top, 70, 50},
        {TextAlign::Left, TextVerticalAlign::Bottom, 10, 20},
    };
    for (const Case& c : cases) {
        const UiRect placed = placeText(box, 40, 20, c.align, c.vertical);
        EXPECT_EQ(placed.x, c.x);
        EXPECT_EQ(placed.y, c.y);
        EXPECT_EQ(placed.width, 40.0f);
        EXPECT_EQ(placed.height, 20.0f);
    }
    // Odd sizes leave a half over: the exact place would be x = 39.5, y = 34.5.
    const UiRect odd = placeText(box, 41, 21, TextAlign::Centre, TextVerticalAlign::Middle);
    EXPECT_EQ(odd.x, std::round(odd.x)) << "whole pixels keep glyphs sharp";
    EXPECT_EQ(odd.y, std::round(odd.y));
    const UiRect overflowing = placeText(box, 140, 20, TextAlign::Centre, TextVerticalAlign::Middle);
    // Text wider than its box spills out equally on both sides instead of being pushed to the left
    // edge: 10 + (100 - 140) / 2.
    EXPECT_EQ(overflowing.x, -10.0f);
}

TEST(UiGeometry, QuadsArePremultipliedAndTheirCornersFitTheirSize) {
    std::vector<UiVertex> vertices;
    appendQuad(vertices, {0, 0, 0, 10}, {0, 0, 1, 1}, glm::vec4(1.0f), 1.0f, 0.0f);
    // A negative size counts as empty, just like a zero one.
    appendQuad(vertices, {0, 0, 10, -1}, {0, 0, 1, 1}, glm::vec4(1.0f), 1.0f, 0.0f);
    EXPECT_TRUE(vertices.empty()) << "empty rects add nothing";

    // Alpha becomes 0.8 * 0.5 = 0.4 and then multiplies the colour, so green is 0.5 * 0.4 = 0.2.
    // Local coordinates start at the quad's centre, which puts the first corner of a 40 by 10 quad
    // at {-20, -5}.
    appendQuad(vertices, {10, 20, 40, 10}, {0.25f, 0, 0.5f, 1}, {1.0f, 0.5f, 0.0f, 0.8f}, 0.5f, 50.0f);
    ASSERT_EQ(vertices.size(), 6u);
    const UiVertex& corner = vertices[0];
    EXPECT_EQ(corner.position, glm::vec2(10, 20));
    EXPECT_EQ(corner.uv, glm::vec2(0.25f, 0.0f));
    EXPECT_EQ(corner.local, glm::vec2(-20, -5));
    EXPECT_FLOAT_EQ(corner.colour.a, 0.4f);
    EXPECT_FLOAT_EQ(corner.colour.r, 0.4f);
    EXPECT_FLOAT_EQ(corner.colour.g, 0.2f);
    EXPECT_EQ(corner.shape, glm::vec3(20, 5, 5)) << "radius clamped to half the short side";
    EXPECT_EQ(vertices[2].position, glm::vec2(50, 30));
    // The uv rect holds an origin and a size, not two corners, so the far side is 0.25 + 0.5.
    EXPECT_EQ(vertices[2].uv, glm::vec2(0.75f, 1.0f));
}

} // namespace
} // namespace sw::render
