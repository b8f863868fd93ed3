#pragma once
// A 3D thing on the paint wall that the player picks up with a finger, drags in the plane facing
// the camera, and lets go: it snaps back home at once. While held it shows the highlight
// material; the first pick-up takes off the paint stuck to it. It needs a collider, so that the
// press finds it, and a mesh renderer.
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/input/pointer_event.h"
#include "platform/render/scene/material_library.h"

namespace sw {

class Object;

class Candy : public Behaviour, public PointerDownHandler, public PointerMoveHandler, public PointerUpHandler {
    SW_TYPE(Candy, Behaviour)
public:
    // Shown while held.
    MaterialRef M;
    // Its own material, taken on the first frame and given back on release.
    MaterialRef N;
    // Taken off at the first press; may be empty.
    Ref<Object> Paint;
    // Home: the local position on the first frame.
    glm::vec3 orig{0.0f};
    // At the press: where the object is on screen (x, y in pixels, z its depth from the camera),
    // and the world offset from the point under the finger to the object.
    glm::vec3 screenPoint{0.0f};
    glm::vec3 offset{0.0f};

    void onFirstFrame() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerMove(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    glm::vec3 underFinger(const PointerEvent& e) const;
};

} // namespace sw
