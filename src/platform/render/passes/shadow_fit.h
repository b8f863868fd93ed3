#pragma once
// Where the sun's shadow map looks: an orthographic box along the sun's direction that holds the
// part of the camera's view within the shadow distance.
#include "platform/render/render_frame.h"

#include <glm/mat4x4.hpp>

namespace sw::render {

struct ShadowProjection {
    glm::mat4 lightViewProjection; // world to the shadow map's clip space
    float texelWorldSize;          // how many metres one shadow-map texel covers
    float depth;                   // the box's length along the light, in metres
};

// The box is sized by a bounding sphere, so it keeps its size as the camera turns, and it moves
// in whole texels, so shadow edges don't crawl as the camera moves.
ShadowProjection fitShadow(const Camera& camera, float aspect, glm::vec3 sunDirection, float shadowDistance,
                           int mapSize);

} // namespace sw::render
