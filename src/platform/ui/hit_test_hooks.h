#pragma once
// What the event system asks besides the canvases. Overlays (the test ads of the ad kit) are drawn
// above everything and asked first: a press an overlay takes goes to it alone, from press to
// release, and the game's UI sees nothing of it. The scene (3D objects under the camera, through
// the physics ray cast) is asked last, when no UI element is under the pointer; the object it
// returns receives the pointer events as a UI element would.
#include <glm/vec2.hpp>

namespace sw {

class Object;

class OverlayHitTest {
public:
    virtual ~OverlayHitTest() = default;
    // Whether the overlay covers this screen point now.
    virtual bool takesPointer(glm::vec2 screenPoint) = 0;
    // The press it took, the moves of that press and its release (or the pointer's going away).
    virtual void overlayPointerDown(int /*pointer*/, glm::vec2 /*screenPoint*/) {}
    virtual void overlayPointerMove(int /*pointer*/, glm::vec2 /*screenPoint*/) {}
    virtual void overlayPointerUp(int /*pointer*/, glm::vec2 /*screenPoint*/) {}
};

class WorldHitTest {
public:
    virtual ~WorldHitTest() = default;
    // The scene object under a screen point, or nullptr.
    virtual Object* hitTest(glm::vec2 screenPoint) = 0;
};

} // namespace sw
