#pragma once
// Lets a finger set a slider: pressing on it, and every move of that press, puts the value where
// the finger is across the slider's width (the left edge is the minimum), wherever the finger
// goes meanwhile. Placed beside a Slider that the player sets (a volume), not on bars the game
// fills (the loading bar).
#include "platform/core/component.h"
#include "platform/input/pointer_event.h"

namespace sw {

class SliderDrag : public Behaviour, public PointerDownHandler, public PointerMoveHandler {
    SW_TYPE(SliderDrag, Behaviour)
public:
    bool wholeNumbers = false;   // values snap to whole numbers

    void onPointerDown(const PointerEvent& e) override { follow(e.position); }
    void onPointerMove(const PointerEvent& e) override { follow(e.position); }

private:
    void follow(glm::vec2 screenPosition);
};

} // namespace sw
