#include "machines/grab_shape.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/object.h"
#include "platform/physics/physics.h"
#include "platform/physics/shape_colliders.h"

namespace sw {

namespace {
struct WorldBox {
    glm::vec3 centre{0.0f};
    glm::vec3 halfExtents{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

void collect(Object& o, std::vector<WorldBox>& out) {
    if (!o.activeInHierarchy()) return;
    for (const auto& component : o.components()) {
        const auto* box = dynamic_cast<const BoxCollider*>(component.get());
        if (!box || box->destroyPending() || !box->enabled() || box->isTrigger) continue;
        const Transform& t = o.transform();
        out.push_back({t.transformPoint(box->center), glm::abs(box->size * t.lossyScale()) * 0.5f, t.rotation()});
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) collect(o.child(i), out);
}

// The grab's boxes, gathered again on every call into one list kept for the program's run, so
// that the grab's look at each step and frame allocates nothing once the list has grown. Each
// caller is done with the list before the next gathers.
const std::vector<WorldBox>& gatherBoxes(Object& grab) {
    static std::vector<WorldBox> boxes;
    boxes.clear();
    collect(grab, boxes);
    return boxes;
}

bool partOf(const Object* o, const Object& grab) { return o && (o == &grab || o->isDescendantOf(grab)); }
} // namespace

bool grabWouldMeet(Object& grab, const glm::vec3& offset) {
    for (const WorldBox& box : gatherBoxes(grab)) {
        for (Collider* hit : physics::overlapBox(box.centre + offset, box.halfExtents, box.rotation)) {
            if (!partOf(&hit->object(), grab)) return true;
        }
    }
    return false;
}

float lowestPoint(Object& grab) {
    float lowest = std::numeric_limits<float>::infinity();
    for (const WorldBox& box : gatherBoxes(grab)) {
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
