#pragma once
// Queries of the running physics world, for behaviours. With no physics world they find nothing.
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/physics_types.h"

namespace sw::physics {

// The first collider a ray from `origin` along `direction` meets within `maxDistance` metres.
std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  std::uint32_t layerMask = layers::kAll, QueryTriggers triggers = QueryTriggers::Ignore);
// The colliders that overlap a sphere or a box, in the order they were added to the world.
std::vector<Collider*> overlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask = layers::kAll,
                                     QueryTriggers triggers = QueryTriggers::Ignore);
std::vector<Collider*> overlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                  const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                  std::uint32_t layerMask = layers::kAll, QueryTriggers triggers = QueryTriggers::Ignore);

} // namespace sw::physics
