#pragma once
// Camera matrices and the mapping between world points and screen pixels. Pixels are counted from
// the bottom-left corner of the viewport, y up; pixel (i, j) covers [i, i+1) x [j, j+1).
#include "platform/render/render_frame.h"

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace sw::render {

glm::mat4 viewMatrix(const Camera& camera);
// Maps view space (+z forward) to OpenGL clip space with depth in [-1, 1].
glm::mat4 projectionMatrix(const Camera& camera, float aspect);

struct ScreenPoint {
    glm::vec2 pixel;
    float depth; // distance in front of the camera along its forward axis
};

// Empty when the point is level with or behind the camera. Points outside the view still map to
// (off-screen) pixels.
std::optional<ScreenPoint> worldToScreen(const Camera& camera, glm::vec2 viewportSize, glm::vec3 world);

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction; // unit length
};

// The ray from the camera through a pixel position.
Ray screenToRay(const Camera& camera, glm::vec2 viewportSize, glm::vec2 pixel);

} // namespace sw::render
