/*
 * Tests spheres against six planes taken from a projection matrix, and rejects a sphere as soon as
 * one plane has it wholly on the outer side.
 */
#include "platform/render/passes/view_volume.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace sw::render {

ViewVolume::ViewVolume(const glm::mat4& viewProjection) {
    // Each clip-space bound -w <= x, y, z <= w is a plane in world space (Gribb and Hartmann).
    const glm::mat4 rows = glm::transpose(viewProjection);
    const glm::vec4 w = rows[3];
    planes_ = {w + rows[0], w - rows[0], w + rows[1], w - rows[1], w + rows[2], w - rows[2]};
    for (glm::vec4& plane : planes_) {
        // Dividing w along with the normal makes dot + w a distance in world units, comparable
        // with a radius.
        plane /= glm::length(glm::vec3(plane));
    }
}

bool ViewVolume::overlapsSphere(glm::vec3 centre, float radius) const {
    for (const glm::vec4& plane : planes_) {
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) {
            return false;
        }
    }
    return true;
}

bool ViewVolume::overlapsSweptSphere(glm::vec3 centre, float radius, glm::vec3 direction, float length) const {
    for (const glm::vec4& plane : planes_) {
        const float start = glm::dot(glm::vec3(plane), centre) + plane.w;
        // A sphere moving away is nearest at its start, hence the 0. With start -5, length 10 and
        // dot 0.4 it gets to -1, so radius 2 overlaps.
        const float furthestIn = start + std::max(0.0f, length * glm::dot(glm::vec3(plane), direction));
        if (furthestIn < -radius) {
            return false;
        }
    }
    return true;
}

} // namespace sw::render
