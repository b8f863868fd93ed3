#pragma once
// The part of space a projection sees, for dropping instances that can't show.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace sw::render {

class ViewVolume {
public:
    // From a world-to-clip matrix with OpenGL's depth range.
    explicit ViewVolume(const glm::mat4& viewProjection);
    // False only when the sphere lies wholly outside.
    bool overlapsSphere(glm::vec3 centre, float radius) const;
    // False only when the sphere, moved any distance up to `length` along `direction` (unit
    // length), stays outside: whether a caster's shadow can fall into the volume.
    bool overlapsSweptSphere(glm::vec3 centre, float radius, glm::vec3 direction, float length) const;

private:
    std::array<glm::vec4, 6> planes_; // inside where dot(xyz, p) + w >= 0, xyz unit length
};

} // namespace sw::render
