// White UI icons, drawn to be tinted.
#include "platform/render/sprites/sprite_drawings.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace sw::render::sprites {
namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec2 kCentre{0.5f, 0.5f};

} // namespace

void drawPanel(SpriteCanvas& canvas) {
    // A half size of 0.5 makes the panel reach all four sides of the canvas.
    canvas.fill([](glm::vec2 p) { return sdf::box(p, kCentre, {0.5f, 0.5f}, 0.2f); }, kWhite);
}

void drawCircle(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return sdf::circle(p, kCentre, 0.5f); }, kWhite);
}

void drawLock(SpriteCanvas& canvas) {
    // Shackle: a rounded loop whose lower half the body covers.
    canvas.fill([](glm::vec2 p) { return sdf::box(p, {0.5f, 0.6f}, {0.25f, 0.3f}, 0.25f); }, kWhite);
    // Half sizes and radius are all 0.1 less than the outer box's, so the loop is evenly 0.1
    // thick.
    canvas.erase([](glm::vec2 p) { return sdf::box(p, {0.5f, 0.6f}, {0.15f, 0.2f}, 0.15f); });
    // Filled after the loop is hollowed: the hole reaches down to 0.4 and the body up to 0.57, so
    // the other order would bite into the body.
    canvas.fill([](glm::vec2 p) { return sdf::box(p, {0.5f, 0.3f}, {0.36f, 0.27f}, 0.07f); }, kWhite);
    canvas.erase([](glm::vec2 p) { return sdf::circle(p, {0.5f, 0.35f}, 0.075f); });
    // The slot's top at 0.34 lies inside the round hole, which joins the two into one keyhole.
    canvas.erase([](glm::vec2 p) { return sdf::box(p, {0.5f, 0.24f}, {0.035f, 0.1f}, 0.02f); });
}

void drawArrow(SpriteCanvas& canvas, float degrees) {
    // The outline points right, with its tip at (0.88, 0.5). Turning it by 90 degrees moves the
    // tip to (0.5, 0.88).
    const std::vector<glm::vec2> points = sdf::rotated(
        {{0.12f, 0.39f}, {0.5f, 0.39f}, {0.5f, 0.16f}, {0.88f, 0.5f}, {0.5f, 0.84f}, {0.5f, 0.61f}, {0.12f, 0.61f}},
        kCentre, degrees);
    // Subtracting from the distance grows the shape by 0.02 and rounds its outer corners.
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, points) - 0.02f; }, kWhite);
}

void drawStar(SpriteCanvas& canvas) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 0.46f : 0.2f;
        // Starts straight up and steps by 36 degrees, so even points are tips and odd ones the
        // notches between: point 0 is at 90 degrees, point 1 at 126.
        const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5.0f;
        points.push_back(glm::vec2(0.5f, 0.48f) + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, points) - 0.02f; }, kWhite);
}

void drawPlay(SpriteCanvas& canvas) {
    const std::vector<glm::vec2> points{{0.28f, 0.18f}, {0.84f, 0.5f}, {0.28f, 0.82f}};
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, points) - 0.04f; }, kWhite);
}

void drawPause(SpriteCanvas& canvas) {
    for (float x : {0.32f, 0.68f}) {
        // The bars span 0.2 to 0.44 and 0.56 to 0.8, leaving a gap of 0.12.
        canvas.fill([x](glm::vec2 p) { return sdf::box(p, {x, 0.5f}, {0.12f, 0.36f}, 0.05f); }, kWhite);
    }
}

// A loudspeaker with two sound waves: "say it again".
void drawSpeaker(SpriteCanvas& canvas) {
    const std::vector<glm::vec2> cone{{0.14f, 0.38f}, {0.3f, 0.38f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.3f, 0.62f}, {0.14f, 0.62f}};
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, cone) - 0.02f; }, kWhite);
    const glm::vec2 mouth{0.5f, 0.5f};
    for (float radius : {0.16f, 0.3f}) {
        // A ring, only on the side the sound goes out.
        canvas.fill([&](glm::vec2 p) {
            return std::max(std::abs(sdf::circle(p, mouth, radius)) - 0.035f, mouth.x + 0.06f - p.x);
        }, kWhite);
    }
}

void drawGear(SpriteCanvas& canvas) {
    constexpr int kTeeth = 8;
    canvas.fill([](glm::vec2 p) { return sdf::circle(p, kCentre, 0.32f); }, kWhite);
    for (int i = 0; i < kTeeth; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / kTeeth;
        const float a = glm::radians(degrees);
        // A tooth reaches from 0.26 to 0.46 from the centre, so it overlaps the disc of radius
        // 0.32 and leaves no seam.
        const glm::vec2 centre = kCentre + 0.36f * glm::vec2(std::cos(a), std::sin(a));
        canvas.fill([&](glm::vec2 p) { return sdf::box(p, centre, {0.1f, 0.075f}, 0.025f, degrees); }, kWhite);
    }
    // Cut after the disc, whose fill would otherwise close the hole again.
    canvas.erase([](glm::vec2 p) { return sdf::circle(p, kCentre, 0.13f); });
}

void drawMusic(SpriteCanvas& canvas) {
    // Two quavers joined by their beam.
    for (glm::vec2 head : {glm::vec2(0.3f, 0.24f), glm::vec2(0.7f, 0.32f)}) {
        canvas.fill([head](glm::vec2 p) { return sdf::box(p, head, {0.13f, 0.09f}, 0.09f, 20.0f); }, kWhite);
        canvas.fill([head](glm::vec2 p) { return sdf::segment(p, head + glm::vec2(0.1f, 0.02f), head + glm::vec2(0.1f, 0.54f), 0.035f); }, kWhite);
    }
    canvas.fill([](glm::vec2 p) { return sdf::polygon(p, {{0.37f, 0.72f}, {0.83f, 0.82f}, {0.83f, 0.94f}, {0.37f, 0.84f}}); }, kWhite);
}

// A house: "back to the main menu".
void drawHome(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return sdf::polygon(p, {{0.1f, 0.52f}, {0.5f, 0.88f}, {0.9f, 0.52f}}) - 0.02f; }, kWhite);
    canvas.fill([](glm::vec2 p) { return sdf::box(p, {0.5f, 0.33f}, {0.28f, 0.23f}, 0.03f); }, kWhite);
    canvas.erase([](glm::vec2 p) { return sdf::box(p, {0.5f, 0.22f}, {0.08f, 0.13f}, 0.03f); });
}

// A round arrow coming back to where it started: "play it again".
void drawReplay(SpriteCanvas& canvas) {
    const float gap = glm::radians(60.0f);
    canvas.fill([&](glm::vec2 p) {
        const glm::vec2 d = p - kCentre;
        // The ring, open at the top right where the arrow's head sits.
        const float angle = std::atan2(d.y, d.x);
        const float open = angle > 0.0f && angle < gap ? 1.0f : 0.0f;
        return std::max(std::abs(sdf::circle(p, kCentre, 0.3f)) - 0.07f, open - 0.5f);
    }, kWhite);
    // The head at the ring's upper end, pointing on round into the gap.
    canvas.fill([](glm::vec2 p) { return sdf::polygon(p, {{0.74f, 0.92f}, {0.56f, 0.6f}, {0.84f, 0.64f}}); }, kWhite);
}

// A cross: "not now".
void drawCross(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) {
        return std::min(sdf::segment(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.08f), sdf::segment(p, {0.22f, 0.78f}, {0.78f, 0.22f}, 0.08f));
    }, kWhite);
}

// Two triangles and a bar, as on a player's skip key: "on to the end".
void drawSkip(SpriteCanvas& canvas) {
    for (float x : {0.1f, 0.42f}) {
        const std::vector<glm::vec2> points{{x, 0.22f}, {x + 0.32f, 0.5f}, {x, 0.78f}};
        canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, points) - 0.02f; }, kWhite);
    }
    canvas.fill([](glm::vec2 p) { return sdf::box(p, {0.83f, 0.5f}, {0.05f, 0.28f}, 0.02f); }, kWhite);
}

// An open door with an arrow going out of it: "stop playing".
void drawDoor(SpriteCanvas& canvas) {
    canvas.fill([](glm::vec2 p) { return std::abs(sdf::box(p, {0.36f, 0.5f}, {0.22f, 0.36f}, 0.03f)) - 0.05f; }, kWhite);
    canvas.erase([](glm::vec2 p) { return sdf::box(p, {0.58f, 0.5f}, {0.08f, 0.14f}); });
    const std::vector<glm::vec2> arrow{{0.42f, 0.45f}, {0.66f, 0.45f}, {0.66f, 0.34f}, {0.9f, 0.5f}, {0.66f, 0.66f}, {0.66f, 0.55f}, {0.42f, 0.55f}};
    canvas.fill([&](glm::vec2 p) { return sdf::polygon(p, arrow) - 0.01f; }, kWhite);
}

} // namespace sw::render::sprites
