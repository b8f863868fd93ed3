#pragma once
// An on-screen button that holds a named virtual axis at +1 or -1 for as long as a finger presses
// it, wherever the finger slides meanwhile, and gives 0 once the last finger holding it is lifted
// or the button is hidden or disabled.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/input/pointer_event.h"
#include "platform/input/touch_layout.h"

namespace sw {

class HoldButton : public Behaviour, public PointerDownHandler, public PointerUpHandler {
    SW_TYPE(HoldButton, Behaviour)
public:
    enum class Direction { Positive, Negative };

    std::string axis;
    Direction direction = Direction::Positive;

    bool held() const { return !pointers_.empty(); }
    float value() const { return held() ? (direction == Direction::Positive ? 1.0f : -1.0f) : 0.0f; }

    void onEnable() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    void deliver();

    std::vector<int> pointers_;   // the fingers holding it
    std::string source_;
    TouchPlacement placement_;   // where the player's control layout has put it
};

} // namespace sw
