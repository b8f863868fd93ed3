// Pictures of the hands-on games' pieces and the hint's pointing hand, in toy colours. The paint
// pot is drawn in white and greys so that the UI's tint gives it its paint colour.
#include "platform/render/sprites/sprite_drawings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sw::render::sprites {
namespace {

const glm::vec4 kBrick{0.85f, 0.33f, 0.22f, 1.0f};
const glm::vec4 kBrickDark{0.62f, 0.2f, 0.14f, 1.0f};
const glm::vec4 kBrickLight{0.96f, 0.52f, 0.38f, 1.0f};
const glm::vec4 kPipe{0.2f, 0.52f, 0.92f, 1.0f};
const glm::vec4 kPipeDark{0.1f, 0.3f, 0.66f, 1.0f};
const glm::vec4 kPipeLight{0.58f, 0.8f, 1.0f, 1.0f};
const glm::vec4 kOutline{0.18f, 0.18f, 0.22f, 1.0f};
const glm::vec4 kWhite{1.0f};
const glm::vec4 kLightGrey{0.8f, 0.8f, 0.82f, 1.0f};
const glm::vec4 kWood{0.8f, 0.55f, 0.3f, 1.0f};
const glm::vec4 kSteel{0.7f, 0.72f, 0.76f, 1.0f};
const glm::vec4 kPaint{0.95f, 0.3f, 0.35f, 1.0f};
const glm::vec4 kSkin{1.0f, 0.86f, 0.7f, 1.0f};

float edges(glm::vec2 p, float left, float bottom, float right, float top, float radius = 0.0f) {
    const glm::vec2 centre((left + right) * 0.5f, (bottom + top) * 0.5f);
    return sdf::box(p, centre, {(right - left) * 0.5f, (top - bottom) * 0.5f}, radius);
}

// A pipe's collar: a short, wider, darker ring across the pipe at `at`.
void collar(SpriteCanvas& canvas, glm::vec2 at, bool acrossX) {
    const glm::vec2 half = acrossX ? glm::vec2(0.05f, 0.17f) : glm::vec2(0.17f, 0.05f);
    canvas.fill([=](glm::vec2 p) { return sdf::box(p, at, half, 0.02f); }, kPipeDark);
}

} // namespace

void drawBrick(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return edges(p, 0.04f, 0.26f, 0.96f, 0.74f, 0.05f); }, kBrickDark);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.04f, 0.32f, 0.96f, 0.74f, 0.05f); }, kBrick);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.1f, 0.64f, 0.9f, 0.69f, 0.02f); }, kBrickLight);
    // The three holes of a building brick.
    for (float x : {0.3f, 0.5f, 0.7f}) {
        canvas.fill([x](glm::vec2 p) { return sdf::circle(p, {x, 0.5f}, 0.055f); }, kBrickDark);
    }
}

void drawPipe(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return edges(p, 0.08f, 0.37f, 0.92f, 0.63f, 0.02f); }, kPipe);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.12f, 0.55f, 0.88f, 0.59f, 0.02f); }, kPipeLight);
    collar(canvas, {0.1f, 0.5f}, true);
    collar(canvas, {0.9f, 0.5f}, true);
}

void drawPipeBend(SpriteCanvas& canvas) {
    // In from the left, round the corner and up.
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.1f, 0.36f}, {0.62f, 0.36f}, 0.13f); }, kPipe);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.62f, 0.36f}, {0.62f, 0.9f}, 0.13f); }, kPipe);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.14f, 0.42f}, {0.52f, 0.42f}, 0.02f); }, kPipeLight);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.56f, 0.5f}, {0.56f, 0.86f}, 0.02f); }, kPipeLight);
    collar(canvas, {0.1f, 0.36f}, true);
    collar(canvas, {0.62f, 0.9f}, false);
}

void drawPaintPot(SpriteCanvas& canvas) {
    // The handle first: the upper half of a ring, above the rim.
    canvas.fill([](glm::vec2 p) { return std::abs(sdf::circle(p, {0.5f, 0.72f}, 0.3f)) - 0.025f; }, kLightGrey);
    canvas.erase([](glm::vec2 p) { return edges(p, 0.0f, 0.0f, 1.0f, 0.72f); });
    const std::vector<glm::vec2> pot{{0.2f, 0.72f}, {0.8f, 0.72f}, {0.72f, 0.1f}, {0.28f, 0.1f}};
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, pot) - 0.02f; }, kLightGrey);
    // The paint inside, level with the rim, and a drip down the side.
    canvas.fill([](glm::vec2 p) { return edges(p, 0.2f, 0.66f, 0.8f, 0.8f, 0.07f); }, kWhite);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.36f, 0.7f}, {0.36f, 0.46f}, 0.04f); }, kWhite);
    canvas.fill([](glm::vec2 p) { return sdf::circle(p, {0.36f, 0.44f}, 0.055f); }, kWhite);
}

void drawBrush(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.86f, 0.86f}, {0.5f, 0.5f}, 0.06f); }, kWood);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.5f, 0.5f}, {0.38f, 0.38f}, 0.1f); }, kSteel);
    const std::vector<glm::vec2> bristles{{0.26f, 0.42f}, {0.42f, 0.26f}, {0.2f, 0.06f}, {0.06f, 0.2f}};
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, bristles) - 0.03f; }, kPaint);
}

void drawHand(SpriteCanvas& canvas) {
    // A hand pointing up with its first finger, outlined so it reads on any colour.
    auto hand = [](glm::vec2 p, float grow) {
        const float palm = edges(p, 0.3f, 0.08f, 0.74f, 0.5f, 0.12f);
        const float finger = sdf::segment(p, {0.4f, 0.45f}, {0.4f, 0.86f}, 0.075f);
        const float thumb = sdf::segment(p, {0.32f, 0.3f}, {0.18f, 0.46f}, 0.07f);
        return std::min({palm, finger, thumb}) - grow;
    };
    canvas.fill([&](glm::vec2 p) { return hand(p, 0.035f); }, kOutline);
    canvas.fill([&](glm::vec2 p) { return hand(p, 0.0f); }, kSkin);
    for (float x : {0.52f, 0.64f}) {
        canvas.fill([x](glm::vec2 p) { return sdf::segment(p, {x, 0.5f}, {x, 0.38f}, 0.01f); }, kOutline);
    }
}

} // namespace sw::render::sprites
