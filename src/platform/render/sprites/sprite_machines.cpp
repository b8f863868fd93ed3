// Side-view pictograms of the site's machines, in toy colours.
#include "platform/render/sprites/sprite_drawings.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include <glm/trigonometric.hpp>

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

void tracks(SpriteCanvas& canvas, float left, float right) {
    canvas.fill([=](glm::vec2 p) { return edges(p, left, 0.08f, right, 0.24f, 0.08f); }, kDark);
    for (float x = left + 0.09f; x < right - 0.05f; x += 0.12f) {
        canvas.fill([x](glm::vec2 p) { return sdf::circle(p, {x, 0.16f}, 0.045f); }, kGrey);
    }
}

// The excavator's tracks, house, cab and boom, for the digger's bucket or the cutter's jaws.
void excavatorWithBoom(SpriteCanvas& canvas) {
    tracks(canvas, 0.06f, 0.64f);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.1f, 0.24f, 0.6f, 0.42f, 0.03f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.34f, 0.4f, 0.58f, 0.7f, 0.04f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.39f, 0.47f, 0.54f, 0.64f, 0.02f); }, kGlass);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.56f, 0.42f}, {0.76f, 0.78f}, 0.045f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.76f, 0.78f}, {0.88f, 0.38f}, 0.035f); }, kOrange);
}

// A crane's carrier: the chassis between `left` and `right`, the cab in front, wheels at `axles`.
void carrier(SpriteCanvas& canvas, float left, float right, std::initializer_list<float> axles) {
    canvas.fill([=](glm::vec2 p) { return edges(p, left, 0.18f, right, 0.3f, 0.02f); }, kYellow);
    canvas.fill([=](glm::vec2 p) { return edges(p, right - 0.02f, 0.18f, right + 0.16f, 0.5f, 0.04f); }, kYellow);
    canvas.fill([=](glm::vec2 p) { return edges(p, right + 0.03f, 0.34f, right + 0.13f, 0.46f, 0.02f); }, kGlass);
    for (float x : axles) wheel(canvas, {x, 0.16f}, 0.075f);
}

void hook(SpriteCanvas& canvas, glm::vec2 at) {
    canvas.fill([=](glm::vec2 p) { return edges(p, at.x - 0.035f, at.y - 0.02f, at.x + 0.035f, at.y + 0.04f, 0.01f); }, kDark);
    canvas.fill([=](glm::vec2 p) { return std::abs(sdf::circle(p, at - glm::vec2(0, 0.07f), 0.04f)) - 0.012f; }, kDark);
    canvas.erase([=](glm::vec2 p) { return edges(p, at.x - 0.06f, at.y - 0.08f, at.x, at.y - 0.02f); });
}

} // namespace

// The tower crane's tower, jib and cab, without the rope: pictures that move the hook draw it apart.
void drawCraneFrame(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return edges(p, 0.1f, 0.05f, 0.44f, 0.12f, 0.02f); }, kDark);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.22f, 0.12f, 0.32f, 0.84f); }, kYellow);
    // Lattice bracing on the tower.
    for (float y = 0.15f; y < 0.75f; y += 0.12f) {
        canvas.fill([y](glm::vec2 p) { return sdf::segment(p, {0.235f, y}, {0.305f, y + 0.1f}, 0.01f); }, kOrange);
    }
    canvas.fill([](glm::vec2 p) { return edges(p, 0.06f, 0.8f, 0.94f, 0.86f, 0.01f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.06f, 0.7f, 0.18f, 0.8f, 0.01f); }, kGrey);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.31f, 0.7f, 0.42f, 0.8f, 0.015f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.335f, 0.73f, 0.395f, 0.78f); }, kGlass);
    // The trolley under the jib, where the rope comes down.
    canvas.fill([](glm::vec2 p) { return edges(p, 0.76f, 0.77f, 0.84f, 0.8f, 0.01f); }, kDark);
}

void drawCrane(SpriteCanvas& canvas) {
    drawCraneFrame(canvas);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.8f, 0.8f}, {0.8f, 0.46f}, 0.008f); }, kDark);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.7f, 0.3f, 0.9f, 0.44f, 0.015f); }, kOrange);
}

// The hook alone, filling its picture: the block the rope holds at the top, the open hook below.
void drawCraneHook(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return edges(p, 0.34f, 0.62f, 0.66f, 0.9f, 0.05f); }, kDark);
    canvas.fill([](glm::vec2 p) { return std::abs(sdf::circle(p, {0.5f, 0.32f}, 0.18f)) - 0.05f; }, kDark);
    canvas.erase([](glm::vec2 p) { return edges(p, 0.1f, 0.32f, 0.47f, 0.6f); });
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.5f, 0.64f}, {0.5f, 0.5f}, 0.05f); }, kDark);
}

// The excavator in parts, for pictures that work its boom and turn it: the tracks; the house,
// whose turntable is at the canvas's middle, so that mirrored it faces the other way on the same
// tracks; and the boom with its arm and bucket, pinned to the house at the same place in every pose.
void drawExcavatorTracks(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return edges(p, 0.24f, 0.08f, 0.76f, 0.24f, 0.08f); }, kDark);
    for (float x : {0.33f, 0.44f, 0.56f, 0.67f}) {
        canvas.fill([x](glm::vec2 p) { return sdf::circle(p, {x, 0.16f}, 0.045f); }, kGrey);
    }
}

void drawExcavatorHouse(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return edges(p, 0.26f, 0.24f, 0.72f, 0.4f, 0.03f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.24f, 0.26f, 0.34f, 0.38f, 0.02f); }, kGrey);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.48f, 0.38f, 0.68f, 0.64f, 0.04f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.52f, 0.45f, 0.64f, 0.59f, 0.02f); }, kGlass);
}

void drawExcavatorBoom(SpriteCanvas& canvas, float degrees) {
    // The boom turns about its pin on the house; the arm and bucket hang from its tip, fixed to it.
    const glm::vec2 pin{0.68f, 0.36f};
    const float boom = glm::radians(degrees);
    const glm::vec2 tip = pin + 0.24f * glm::vec2(std::cos(boom), std::sin(boom));
    const float arm = boom - glm::radians(115.0f);
    const glm::vec2 wrist = tip + 0.18f * glm::vec2(std::cos(arm), std::sin(arm));
    canvas.fill([=](glm::vec2 p) { return sdf::segment(p, pin, tip, 0.04f); }, kOrange);
    canvas.fill([=](glm::vec2 p) { return sdf::segment(p, tip, wrist, 0.03f); }, kOrange);
    const std::vector<glm::vec2> bucket = sdf::rotated(
        {wrist + glm::vec2(-0.05f, 0.02f), wrist + glm::vec2(0.07f, 0.02f), wrist + glm::vec2(0.04f, -0.1f),
         wrist + glm::vec2(-0.05f, -0.05f)},
        wrist, degrees * 0.4f);
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, bucket) - 0.01f; }, kDark);
    canvas.fill([=](glm::vec2 p) { return sdf::circle(p, pin, 0.035f); }, kDark);
}

void drawExcavator(SpriteCanvas& canvas) {
    excavatorWithBoom(canvas);
    const std::vector<glm::vec2> bucket{{0.8f, 0.38f}, {0.96f, 0.4f}, {0.92f, 0.2f}, {0.8f, 0.26f}};
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, bucket) - 0.01f; }, kDark);
}

void drawCutter(SpriteCanvas& canvas) {
    excavatorWithBoom(canvas);
    // The demolition jaws, open, where the digger has its bucket.
    const std::vector<glm::vec2> upper{{0.84f, 0.42f}, {0.98f, 0.5f}, {0.96f, 0.42f}, {0.86f, 0.36f}};
    const std::vector<glm::vec2> lower{{0.84f, 0.34f}, {0.97f, 0.24f}, {0.94f, 0.19f}, {0.82f, 0.3f}};
    canvas.fill([](glm::vec2 p) { return sdf::circle(p, {0.86f, 0.37f}, 0.045f); }, kDark);
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, upper) - 0.008f; }, kGrey);
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, lower) - 0.008f; }, kGrey);
}

void drawBulldozer(SpriteCanvas& canvas) {
    tracks(canvas, 0.06f, 0.66f);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.1f, 0.24f, 0.62f, 0.44f, 0.03f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.14f, 0.44f, 0.4f, 0.74f, 0.03f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.19f, 0.5f, 0.35f, 0.68f, 0.02f); }, kGlass);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.55f, 0.34f}, {0.8f, 0.3f}, 0.03f); }, kOrange);
    // The blade, tall and curved, standing on the ground in front.
    const std::vector<glm::vec2> blade{{0.78f, 0.06f}, {0.95f, 0.04f}, {0.9f, 0.3f}, {0.95f, 0.56f}, {0.8f, 0.56f}, {0.76f, 0.3f}};
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, blade) - 0.01f; }, kDark);
}

void drawMobileCrane(SpriteCanvas& canvas) {
    // A long carrier with four axles and a boom reaching high, the hook on its rope.
    carrier(canvas, 0.04f, 0.78f, {0.12f, 0.28f, 0.54f, 0.7f});
    canvas.fill([](glm::vec2 p) { return edges(p, 0.3f, 0.3f, 0.5f, 0.42f, 0.02f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.36f, 0.38f}, {0.9f, 0.92f}, 0.05f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.6f, 0.62f}, {0.9f, 0.92f}, 0.022f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.9f, 0.92f}, {0.9f, 0.5f}, 0.007f); }, kDark);
    hook(canvas, {0.9f, 0.46f});
}

void drawTruckCrane(SpriteCanvas& canvas) {
    // A short two-axle truck with a small boom low over its back.
    carrier(canvas, 0.08f, 0.7f, {0.2f, 0.6f});
    canvas.fill([](glm::vec2 p) { return sdf::circle(p, {0.3f, 0.36f}, 0.06f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.3f, 0.36f}, {0.86f, 0.68f}, 0.035f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.86f, 0.68f}, {0.86f, 0.42f}, 0.007f); }, kDark);
    hook(canvas, {0.86f, 0.38f});
}

void drawTrailerTruck(SpriteCanvas& canvas) {
    // A cab pulling a long flat bed with crates, and the loading arm folded behind the cab.
    canvas.fill([](glm::vec2 p) { return edges(p, 0.04f, 0.2f, 0.96f, 0.28f, 0.02f); }, kDark);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.04f, 0.28f, 0.66f, 0.34f, 0.01f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.1f, 0.34f, 0.26f, 0.48f, 0.01f); }, kGrey);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.3f, 0.34f, 0.46f, 0.48f, 0.01f); }, kGrey);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.72f, 0.28f, 0.94f, 0.62f, 0.05f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.78f, 0.45f, 0.9f, 0.57f, 0.02f); }, kGlass);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.62f, 0.28f, 0.68f, 0.5f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.65f, 0.5f}, {0.5f, 0.76f}, 0.025f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.5f, 0.76f}, {0.2f, 0.66f}, 0.02f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.2f, 0.66f}, {0.2f, 0.56f}, 0.007f); }, kDark);
    for (float x : {0.14f, 0.3f, 0.82f}) wheel(canvas, {x, 0.18f}, 0.085f);
}

void drawRoadRoller(SpriteCanvas& canvas) {
    // The big smooth drum in front, the body and its roofed seat behind, a wheel at the back.
    canvas.fill([](glm::vec2 p) { return edges(p, 0.12f, 0.22f, 0.62f, 0.44f, 0.04f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.2f, 0.44f, 0.24f, 0.78f); }, kDark);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.46f, 0.44f, 0.5f, 0.78f); }, kDark);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.14f, 0.76f, 0.56f, 0.82f, 0.02f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.56f, 0.4f}, {0.72f, 0.32f}, 0.03f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return sdf::circle(p, {0.74f, 0.24f}, 0.2f); }, kGrey);
    canvas.fill([](glm::vec2 p) { return sdf::circle(p, {0.74f, 0.24f}, 0.07f); }, kDark);
    wheel(canvas, {0.22f, 0.16f}, 0.12f);
}

void drawMixerTruck(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return edges(p, 0.06f, 0.2f, 0.94f, 0.3f, 0.02f); }, kDark);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.66f, 0.3f, 0.92f, 0.64f, 0.05f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.72f, 0.46f, 0.87f, 0.59f, 0.02f); }, kGlass);
    // The drum, tilted up towards the back, with the stripes that show it turning.
    canvas.fill([](glm::vec2 p) { return sdf::box(p, {0.35f, 0.5f}, {0.28f, 0.16f}, 0.15f, 12.0f); }, kOrange);
    for (float x : {0.24f, 0.36f, 0.48f}) {
        canvas.fill([x](glm::vec2 p) { return sdf::segment(p, {x - 0.04f, 0.38f}, {x + 0.04f, 0.64f}, 0.018f); }, kYellow);
    }
    wheel(canvas, {0.23f, 0.2f}, 0.11f);
    wheel(canvas, {0.78f, 0.2f}, 0.11f);
}

void drawRobotArm(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return edges(p, 0.12f, 0.06f, 0.48f, 0.16f, 0.03f); }, kDark);
    canvas.fill([](glm::vec2 p) { return edges(p, 0.22f, 0.16f, 0.38f, 0.3f, 0.02f); }, kOrange);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.3f, 0.3f}, {0.42f, 0.72f}, 0.05f); }, kYellow);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.42f, 0.72f}, {0.78f, 0.6f}, 0.04f); }, kYellow);
    for (glm::vec2 joint : {glm::vec2(0.3f, 0.3f), glm::vec2(0.42f, 0.72f), glm::vec2(0.78f, 0.6f)}) {
        canvas.fill([joint](glm::vec2 p) { return sdf::circle(p, joint, 0.055f); }, kDark);
    }
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.8f, 0.58f}, {0.9f, 0.66f}, 0.018f); }, kGrey);
    canvas.fill([](glm::vec2 p) { return sdf::segment(p, {0.8f, 0.58f}, {0.9f, 0.48f}, 0.018f); }, kGrey);
}

void drawRocket(SpriteCanvas& canvas) {
    // Pointing up and to the right, with its fins and a flame behind.
    const float tilt = -40.0f;
    const glm::vec2 c{0.52f, 0.5f};
    const std::vector<glm::vec2> flame = sdf::rotated({{0.46f, 0.2f}, {0.58f, 0.2f}, {0.52f, 0.02f}}, c, tilt);
    const std::vector<glm::vec2> fins = sdf::rotated({{0.34f, 0.18f}, {0.7f, 0.18f}, {0.62f, 0.36f}, {0.42f, 0.36f}}, c, tilt);
    const std::vector<glm::vec2> nose = sdf::rotated({{0.42f, 0.7f}, {0.62f, 0.7f}, {0.52f, 0.94f}}, c, tilt);
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, flame) - 0.01f; }, kYellow);
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, fins) - 0.01f; }, kDark);
    canvas.fill([&](glm::vec2 p) { return sdf::box(p, c, {0.1f, 0.24f}, 0.06f, tilt); }, kGrey);
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, nose) - 0.01f; }, kOrange);
    const glm::vec2 window = sdf::rotated({{0.52f, 0.56f}}, c, tilt)[0];
    canvas.fill([&](glm::vec2 p) { return sdf::circle(p, window, 0.05f); }, kGlass);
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
