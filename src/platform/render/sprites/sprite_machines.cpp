// Side-view pictograms of the site's machines, in toy colours.
#include "platform/render/sprites/sprite_drawings.h"

#include <vector>

namespace sw::render::sprites {
namespace {

// Colours are given straight, not premultiplied, since the canvas multiplies by alpha when it
// paints.
const glm::vec4 kYellow{1.0f, 0.78f, 0.1f, 1.0f};
const glm::vec4 kOrange{1.0f, 0.5f, 0.12f, 1.0f};
const glm::vec4 kDark{0.2f, 0.21f, 0.26f, 1.0f};
const glm::vec4 kGrey{0.58f, 0.6f, 0.64f, 1.0f};
const glm::vec4 kGlass{0.6f, 0.87f, 1.0f, 1.0f};

// Boxes given by their edges read more easily in a picture than by centre and half size.
float edges(glm::vec2 p, float left, float bottom, float right, float top, float radius = 0.0f) {
    // Edges 0.1 to 0.44 across and 0.05 to 0.12 up give centre (0.27, 0.085) and half size (0.17,
    // 0.035). Right must exceed left and top exceed bottom, or the half size turns negative.
    const glm::vec2 centre((left + right) * 0.5f, (bottom + top) * 0.5f);
    return sdf::box(p, centre, {(right - left) * 0.5f, (top - bottom) * 0.5f}, radius);
}

void wheel(SpriteCanvas& canvas, glm::vec2 centre, float radius) {
    canvas.fill([=](glm::vec2 p) { return sdf::circle(p, centre, radius); }, kDark);
    // The hub goes on after the tyre, which would hide it. A wheel of radius 0.11 has a hub of
    // 0.0495.
    canvas.fill([=](glm::vec2 p) { return sdf::circle(p, centre, radius * 0.45f); }, kGrey);
}

} // namespace

void drawCrane(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return edges(p, 0.1f, 0.05f, 0.44f, 0.12f, 0.02f); }, kDark);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.22f, 0.12f, 0.32f, 0.84f); }, kYellow);
    // Lattice bracing on the tower.
    for (float y = 0.15f; y < 0.75f; y += 0.12f) {
        // A brace with its stroke width spans 0.225 to 0.315, inside the tower's 0.22 to 0.32. It
        // rises 0.1 while the loop steps 0.12, so neighbouring braces stay apart.
        canvas.fill([y](glm::vec2 p) { return sdf::segment(p, {0.235f, y}, {0.305f, y + 0.1f}, 0.01f); }, kOrange);
    }
    // Drawn over the tower, whose top at 0.84 ends inside this beam.
    canvas.fill([](glm::vec2 p) { return edges(p, 0.06f, 0.8f, 0.94f, 0.86f, 0.01f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.06f, 0.7f, 0.18f, 0.8f, 0.01f); }, kGrey);
    // The cab starts at 0.31, just inside the tower's right edge at 0.32, so the two join without
    // a gap.
    canvas.fill([](glm::vec2 p) { return edges(p, 0.31f, 0.7f, 0.42f, 0.8f, 0.015f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.335f, 0.73f, 0.395f, 0.78f); }, kGlass);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.8f, 0.8f}, {0.8f, 0.46f}, 0.008f); }, kDark);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.7f, 0.3f, 0.9f, 0.44f, 0.015f); }, kOrange);
}

void drawExcavator(SpriteCanvas& canvas) {
    // The radius is half of the height of 0.16, so both ends of the track are full half circles.
    canvas.fill([](glm::vec2 p) { return edges(p, 0.06f, 0.08f, 0.64f, 0.24f, 0.08f); }, kDark);
    for (float x : {0.15f, 0.27f, 0.39f, 0.51f}) {
        // The rollers sit on the track's middle line, 0.12 apart with a radius of 0.045, which
        // leaves 0.03 between them.
        canvas.fill([x](glm::vec2 p) { return sdf::circle(p, {x, 0.16f}, 0.045f); }, kGrey);
    }
    canvas.fill([](glm::vec2 p) { return edges(p, 0.1f, 0.24f, 0.6f, 0.42f, 0.03f); }, kYellow);
    // Starts at 0.4, below the body's top at 0.42. Both are yellow, so the overlap hides the
    // joint.
    canvas.fill([](glm::vec2 p) { return edges(p, 0.34f, 0.4f, 0.58f, 0.7f, 0.04f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.39f, 0.47f, 0.54f, 0.64f, 0.02f); }, kGlass);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.56f, 0.42f}, {0.76f, 0.78f}, 0.045f); }, kOrange);
    // Begins where the first arm segment ends, so their round ends form the elbow at (0.76, 0.78).
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.76f, 0.78f}, {0.88f, 0.38f}, 0.035f); }, kOrange);
    const std::vector<glm::vec2> bucket{{0.8f, 0.38f}, {0.96f, 0.4f}, {0.92f, 0.2f}, {0.8f, 0.26f}};
    // Drawn after the arm, whose end at (0.88, 0.38) lies just inside the bucket's upper edge, so
    // the bucket covers the joint.
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, bucket) - 0.01f; }, kDark);
}

void drawTruck(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return edges(p, 0.06f, 0.2f, 0.94f, 0.3f, 0.02f); }, kDark);
    // The bed is wider at the top, 0.04 to 0.64, than at the bottom, 0.08 to 0.6, so its sides
    // flare outwards.
    const std::vector<glm::vec2> bed{{0.08f, 0.3f}, {0.6f, 0.3f}, {0.64f, 0.66f}, {0.04f, 0.66f}};
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, bed) - 0.01f; }, kOrange);
    // The grown bed reaches 0.65 and the cab starts at 0.64, so the cab covers that edge.
    canvas.fill([](glm::vec2 p) { return edges(p, 0.64f, 0.3f, 0.92f, 0.64f, 0.05f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.7f, 0.46f, 0.87f, 0.59f, 0.02f); }, kGlass);
    // The wheels come last to lie over the chassis. Their centres are level with its underside at
    // 0.2, so the lower halves hang below it, down to 0.09.
    wheel(canvas, {0.23f, 0.2f}, 0.11f);
    wheel(canvas, {0.78f, 0.2f}, 0.11f);
}

} // namespace sw::render::sprites
