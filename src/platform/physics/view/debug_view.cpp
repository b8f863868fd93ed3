/*
 * Walks the debug shapes of a physics world and traces them as small dots in a screen-space draw
 * list. The shape's state picks a colour, a pen carries it with the camera and viewport, and
 * boxes, spheres and capsules are broken down into world-space edges and circles. These end in one
 * line routine, which projects both ends and spaces the dots in pixels, so dots keep their size at
 * any distance. Contact points become a single larger dot.
 */
#include "platform/physics/view/debug_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/physics/physics_world.h"
#include "platform/render/scene/camera.h"

namespace sw {

namespace {
constexpr float kDotSpacing = 4;    // pixels
constexpr float kDotSize = 3;
constexpr int kMaxDotsPerEdge = 400;
constexpr int kCircleSegments = 24;
const glm::vec4 kStatic{0.75f, 0.75f, 0.75f, 0.9f};
const glm::vec4 kDynamic{0.2f, 0.55f, 1.0f, 0.95f};
const glm::vec4 kTrigger{1.0f, 0.85f, 0.1f, 0.95f};
const glm::vec4 kContact{1.0f, 0.2f, 0.15f, 1.0f};

struct Pen {
    const Camera& camera;
    glm::vec2 viewport;
    render::UiDrawList& out;
    glm::vec4 colour;

    void dot(glm::vec2 at, float size) const {
        render::UiQuad q;
        q.rect = {at.x - size / 2, at.y - size / 2, size, size};
        q.colour = colour;
        q.cornerRadius = size / 2;
        out.add(q);
    }
    void line(const glm::vec3& a, const glm::vec3& b) const {
        const auto pa = camera.worldToScreen(a, viewport), pb = camera.worldToScreen(b, viewport);
        // An edge with an end that the camera cannot place on the screen is dropped whole, not
        // clipped.
        if (!pa || !pb) return;
        const float length = glm::distance(pa->pixel, pb->pixel);
        // An edge of 100 pixels gives 25 steps and 26 dots. The lower bound of 1 keeps the
        // division below from being by zero; past 1600 pixels the count stays at 400 and the gaps
        // widen.
        const int dots = std::clamp(static_cast<int>(length / kDotSpacing), 1, kMaxDotsPerEdge);
        for (int i = 0; i <= dots; ++i) {
            const glm::vec2 p = glm::mix(pa->pixel, pb->pixel, static_cast<float>(i) / static_cast<float>(dots));
            if (p.x >= 0 && p.y >= 0 && p.x <= viewport.x && p.y <= viewport.y) dot(p, kDotSize);
        }
    }
    // A circle of `radius` about `centre` in the plane of the unit axes u and v.
    void circle(const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v, float radius) const {
        for (int i = 0; i < kCircleSegments; ++i) {
            const float a0 = 6.2831853f * static_cast<float>(i) / kCircleSegments;
            const float a1 = 6.2831853f * static_cast<float>(i + 1) / kCircleSegments;
            line(centre + (u * std::cos(a0) + v * std::sin(a0)) * radius, centre + (u * std::cos(a1) + v * std::sin(a1)) * radius);
        }
    }
};

void drawBox(const Pen& pen, const DebugShape& s) {
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners[static_cast<std::size_t>(i)] = s.position + s.rotation * (sign * s.halfExtents);
    }
    // Corner numbers hold one sign per axis in bits 0 to 2, so an edge joins two numbers that
    // differ in one bit. Starting only where that bit is clear gives each of the 12 edges once:
    // corner 1 goes to 3 and 5.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) pen.line(corners[static_cast<std::size_t>(i)], corners[static_cast<std::size_t>(i | bit)]);
}

void drawShape(const Pen& pen, const DebugShape& s) {
    const glm::vec3 x = s.rotation * glm::vec3(1, 0, 0), y = s.rotation * glm::vec3(0, 1, 0), z = s.rotation * glm::vec3(0, 0, 1);
    switch (s.kind) {
    case DebugShape::Kind::Box:
    // A mesh is shown as the box of its half extents, not by its triangles.
    case DebugShape::Kind::Mesh: drawBox(pen, s); break;
    case DebugShape::Kind::Sphere:
        pen.circle(s.position, x, y, s.radius);
        pen.circle(s.position, y, z, s.radius);
        pen.circle(s.position, x, z, s.radius);
        break;
    case DebugShape::Kind::Capsule: {
        const glm::vec3 top = s.position + y * s.halfHeight, bottom = s.position - y * s.halfHeight;
        pen.circle(top, x, z, s.radius);
        pen.circle(bottom, x, z, s.radius);
        for (const glm::vec3& side : {x, -x, z, -z}) pen.line(top + side * s.radius, bottom + side * s.radius);
        // A ring partway up each rounded end: 0.7 squared plus 0.71 squared is close to 1, so the
        // ring lies on the surface of the cap.
        pen.circle(top + y * s.radius * 0.7f, x, z, s.radius * 0.71f);
        pen.circle(bottom - y * s.radius * 0.7f, x, z, s.radius * 0.71f);
        break;
    }
    case DebugShape::Kind::Contact:
        if (auto p = pen.camera.worldToScreen(s.position, pen.viewport)) pen.dot(p->pixel, 7);
        break;
    }
}
} // namespace

void PhysicsDebugView::draw(const PhysicsWorld& world, const Camera& camera, glm::vec2 viewport, render::UiDrawList& out) const {
    if (!shown_) return;
    world.forEachDebugShape([&](const DebugShape& s) {
        // The order matters: a trigger on a moving body shows as a trigger.
        const glm::vec4 colour = s.kind == DebugShape::Kind::Contact ? kContact
                                 : s.trigger                         ? kTrigger
                                 : s.dynamic                         ? kDynamic
                                                                     : kStatic;
        drawShape(Pen{camera, viewport, out, colour}, s);
    });
}

} // namespace sw
