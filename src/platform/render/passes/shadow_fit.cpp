#include "platform/render/passes/shadow_fit.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace sw::render {
namespace {

// When the casters are not known: objects this far beyond the view towards the sun (a crane's
// jib) still cast into it.
constexpr float kCasterReach = 30.0f;
// A new box is this much wider than what it must hold, so that the camera can move a little
// before the box has to move with it.
constexpr float kMargin = 1.25f;
// A kept box may grow to this many times a new one's width before a new one is fitted.
constexpr float kLargestKept = 1.42f; // two quarter-octave steps

// The view out to `farZ` as its eight corners, near ones first.
std::array<glm::vec3, 8> viewCorners(const Camera& camera, float aspect, float farZ) {
    const float nearZ = camera.nearPlane;
    const float tanHalf = std::tan(glm::radians(camera.verticalFovDegrees) * 0.5f);
    const glm::quat rotation = glm::normalize(camera.rotation);
    std::array<glm::vec3, 8> corners;
    std::size_t n = 0;
    for (float z : {nearZ, farZ}) {
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                corners[n++] = camera.position + rotation * glm::vec3(sx * z * tanHalf * aspect, sy * z * tanHalf, z);
            }
        }
    }
    return corners;
}

// The corners of the view that lie between the heights, and where its edges cross them: the
// corners of the view cut to that slab, which is convex, so its box is theirs.
template <class Add>
void cutToHeights(const std::array<glm::vec3, 8>& corners, ReceiverHeights heights, Add add) {
    for (const glm::vec3& c : corners) {
        if (c.y >= heights.lowest && c.y <= heights.highest) add(c);
    }
    // Corners 0-3 are near and 4-7 far, with bit 0 the y sign and bit 1 the x sign.
    constexpr std::pair<int, int> kEdges[] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {4, 5}, {6, 7},
                                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& [i, j] : kEdges) {
        const glm::vec3 a = corners[static_cast<std::size_t>(i)];
        const glm::vec3 b = corners[static_cast<std::size_t>(j)];
        if (a.y == b.y) continue;
        for (float h : {heights.lowest, heights.highest}) {
            const float t = (h - a.y) / (b.y - a.y);
            if (t > 0.0f && t < 1.0f) add(a + (b - a) * t);
        }
    }
}

float widthOf(const ShadowBox& box) {
    return std::max(box.max.x - box.min.x, box.max.y - box.min.y);
}

// A new box for `needs`: square, a quarter-octave step wide, its sides on whole texels, reaching
// towards the sun for casters outside the view.
ShadowBox placeBox(const ShadowBox& needs, int mapSize) {
    const float wanted = std::max(widthOf(needs) * kMargin, 0.5f);
    const float width = std::exp2(std::ceil(std::log2(wanted) * 4.0f) / 4.0f);
    const float texel = width / static_cast<float>(mapSize);
    const glm::vec3 centre = (needs.min + needs.max) * 0.5f;
    ShadowBox box;
    for (int axis = 0; axis < 2; ++axis) {
        box.min[axis] = std::round((centre[axis] - width * 0.5f) / texel) * texel;
        box.max[axis] = box.min[axis] + width;
    }
    const float slack = (needs.max.z - needs.min.z) * (kMargin - 1.0f) + 1.0f;
    box.min.z = needs.min.z - slack;
    box.max.z = needs.max.z + slack;
    return box;
}

bool holds(const ShadowBox& box, const ShadowBox& needs) {
    return box.min.x <= needs.min.x && box.min.y <= needs.min.y && box.max.x >= needs.max.x &&
           box.max.y >= needs.max.y && box.min.z <= needs.min.z && box.max.z >= needs.max.z;
}

ShadowProjection projectionOf(const ShadowBox& box, glm::vec3 sunDirection, int mapSize) {
    const glm::mat4 projection = glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z);
    return {projection * sunView(sunDirection), widthOf(box) / static_cast<float>(mapSize), box.max.z - box.min.z};
}

} // namespace

glm::mat4 sunView(glm::vec3 sunDirection) {
    const glm::vec3 along = glm::normalize(sunDirection);
    const glm::vec3 up = std::abs(along.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::lookAtLH(glm::vec3(0.0f), along, up);
}

std::optional<ShadowBox> shadowNeeds(const Camera& camera, float aspect, glm::vec3 sunDirection, float shadowDistance,
                                     const std::optional<ReceiverHeights>& receivers,
                                     const std::optional<ShadowBox>& casters) {
    assert(aspect > 0.0f);
    const float farZ = std::max(std::min(shadowDistance, camera.farPlane), camera.nearPlane + 0.01f);
    const glm::mat4 view = sunView(sunDirection);
    ShadowBox box{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
    bool any = false;
    const auto add = [&](glm::vec3 world) {
        const glm::vec3 p(view * glm::vec4(world, 1.0f));
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
        any = true;
    };
    const std::array<glm::vec3, 8> corners = viewCorners(camera, aspect, farZ);
    if (receivers) {
        cutToHeights(corners, *receivers, add);
    } else {
        for (const glm::vec3& c : corners) add(c);
    }
    if (!any) return std::nullopt;
    if (!casters) {
        box.min.z -= kCasterReach;
        return box;
    }
    // Seen along the light, a shadow falls within its caster's outline: only where the view and
    // the casters overlap can anything be in shade.
    for (int axis = 0; axis < 2; ++axis) {
        box.min[axis] = std::max(box.min[axis], casters->min[axis]);
        box.max[axis] = std::min(box.max[axis], casters->max[axis]);
        if (box.min[axis] > box.max[axis]) return std::nullopt;
    }
    box.min.z = std::min(box.min.z, casters->min.z);
    return box;
}

std::optional<ShadowProjection> ShadowFitKeeper::fit(const Camera& camera, float aspect, glm::vec3 sunDirection,
                                                     float shadowDistance, int mapSize,
                                                     const std::optional<ReceiverHeights>& receivers,
                                                     const std::optional<ShadowBox>& casters) {
    assert(mapSize > 0);
    const std::optional<ShadowBox> needs =
        shadowNeeds(camera, aspect, sunDirection, shadowDistance, receivers, casters);
    if (!needs) return std::nullopt;
    const bool keep = kept_ && sunDirection == sunDirection_ && mapSize == mapSize_ && holds(box_, *needs) &&
                      widthOf(box_) <= widthOf(placeBox(*needs, mapSize)) * kLargestKept;
    if (!keep) {
        box_ = placeBox(*needs, mapSize);
        sunDirection_ = sunDirection;
        mapSize_ = mapSize;
        kept_ = true;
    }
    return projectionOf(box_, sunDirection, mapSize);
}

} // namespace sw::render
