#pragma once
// What a hanging grab takes up in space: the enabled, solid box colliders of the grab and of
// whatever hangs on it (shown loads only), in world space, and what lies under it. Its own parts
// never count as in its way.
#include <optional>

#include <glm/vec3.hpp>

namespace sw {

class Object;

// Whether the grab, moved by `offset`, would meet a solid collider that is not part of it.
bool grabWouldMeet(Object& grab, const glm::vec3& offset);

// The height of the lowest point of those boxes (infinity when there are none).
float lowestPoint(Object& grab);

// The first solid surface straight under the point `above`, past the grab's own parts, within
// `reach` metres of its lowest point.
std::optional<glm::vec3> surfaceUnder(Object& grab, const glm::vec3& above, float reach);

} // namespace sw
