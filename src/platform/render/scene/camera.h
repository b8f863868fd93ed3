#pragma once
// A perspective camera on its object, looking along the object's +z. Of the active cameras, the
// one with the highest depth draws (a cut-scene camera takes over by being shown).
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/render/camera_math.h"

namespace sw {

enum class CameraBackground : int { Sky, SolidColour };

class Camera : public Behaviour {
    SW_TYPE(Camera, Behaviour)
public:
    float fieldOfView = 60;   // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;
    CameraBackground background = CameraBackground::Sky;
    Color backgroundColor{0.45f, 0.65f, 0.9f, 1};

    render::Camera view() const;
    // Screen pixels from the bottom-left, y up, for a viewport of the given size.
    std::optional<render::ScreenPoint> worldToScreen(const glm::vec3& world, glm::vec2 viewport) const;
    render::Ray screenToRay(glm::vec2 pixel, glm::vec2 viewport) const;
    // The world point under a pixel at a depth in front of the camera (the inverse of
    // worldToScreen): what a finger drags in the plane facing the camera.
    glm::vec3 screenToWorld(glm::vec2 pixel, float depth, glm::vec2 viewport) const;

    // The camera that draws: the highest depth among active, enabled cameras; the first in scene
    // order among equals.
    static Camera* drawing();
};

} // namespace sw
