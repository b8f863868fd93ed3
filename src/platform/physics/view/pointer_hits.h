#pragma once
// Pointer events on 3D objects: when no UI element is under the pointer, the event system asks
// this, and the solid collider that a ray from the drawing camera through the pointer meets first
// takes the press, its drags and its release, as a UI element would. Triggers are passed through,
// so that the game's trigger volumes do not swallow touches. Made after the UI system and gone
// before it.
#include "platform/ui/hit_test_hooks.h"

namespace sw {

class UiSystem;

class PointerHits : public WorldHitTest {
public:
    explicit PointerHits(UiSystem& ui);
    ~PointerHits() override;
    PointerHits(const PointerHits&) = delete;
    PointerHits& operator=(const PointerHits&) = delete;

    Object* hitTest(glm::vec2 screenPoint) override;

private:
    UiSystem& ui_;
};

} // namespace sw
