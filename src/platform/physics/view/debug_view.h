#pragma once
// The physics debug view (F3 in the window): collider outlines over the picture, dotted, in the
// colours of what they are: static grey, moving blue, triggers yellow, and contact points red.
#include <glm/vec2.hpp>

#include "platform/render/render_frame.h"

namespace sw {

class PhysicsWorld;
class Camera;

class PhysicsDebugView {
public:
    bool shown() const { return shown_; }
    void toggle() { shown_ = !shown_; }
    void setShown(bool on) { shown_ = on; }

    // Adds the outlines, as seen by the camera on a viewport of this size, when shown.
    void draw(const PhysicsWorld& world, const Camera& camera, glm::vec2 viewport, render::UiDrawList& out) const;

private:
    bool shown_ = false;
};

} // namespace sw
