#include "machines/grab_shape.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/object.h"
#include "platform/physics/physics.h"
#include "platform/physics/shape_colliders.h"

namespace sw {

namespace {
void collect(Object& o, std::vector<WorldBox>& out) {
    if (!o.activeInHierarchy()) return;
    for (BoxCollider* box : o.getComponents<BoxCollider>()) {
        if (!box->enabled() || box->isTrigger) continue;
        const Transform& t = o.transform();
        out.push_back({t.transformPoint(box->center), glm::abs(box->size * t.lossyScale()) * 0.5f, t.rotation()});
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) collect(o.child(i), out);
}

bool partOf(const Object* o, const Object& grab) { return o && (o == &grab || o->isDescendantOf(grab)); }
} // namespace

std::vector<WorldBox> grabBoxes(Object& grab) {
    std::vector<WorldBox> out;
    collect(grab, out);
    return out;
}

bool grabWouldMeet(Object& grab, const glm::vec3& offset) {
    for (const WorldBox& box : grabBoxes(grab)) {
        for (Collider* hit : physics::overlapBox(box.centre + offset, box.halfExtents, box.rotation)) {
            if (!partOf(&hit->object(), grab)) return true;
        }
    }
    return false;
}

float lowestPoint(Object& grab) {
    float lowest = std::numeric_limits<float>::infinity();
    for (const WorldBox& box : grabBoxes(grab)) {
        const glm::mat3 axes = glm::mat3_cast(box.rotation);
        const float halfHeight = glm::dot(glm::abs(glm::vec3(axes[0].y, axes[1].y, axes[2].y)), box.halfExtents);
        lowest = std::min(lowest, box.centre.y - halfHeight);
    }
    return lowest;
}

std::optional<glm::vec3> surfaceUnder(Object& grab, const glm::vec3& above, float reach) {
    // Looked for from just under the grab's lowest point, so that its own parts are never found.
    constexpr float kClear = 0.01f;
    const glm::vec3 from(above.x, std::min(above.y, lowestPoint(grab)) - kClear, above.z);
    const auto hit = physics::raycast(from, glm::vec3(0, -1, 0), reach);
    if (!hit) return std::nullopt;
    return hit->point;
}

} // namespace sw
