#pragma once
// An on-screen joystick: a finger pressed on it pulls the knob, and the offset from the centre
// gives two named virtual axes in [-1, 1]. Each axis reaches exactly ±1 once the finger is at the
// rim on that axis (or beyond it), so that the machines' full-deflection rule answers to a
// joystick pushed all the way. Releasing the finger, hiding the joystick or disabling it gives 0.
// A stepped joystick, for machines whose joints move only at full deflection, reads each axis on
// its own as -1, 0 or +1: full once the knob is past `stepShare` of its travel on that axis, so a
// small thumb's half push moves the joint and a diagonal push works both joints at once.
// One finger at a time holds it; other fingers may work other controls meanwhile.
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/input/pointer_event.h"
#include "platform/input/touch_layout.h"

namespace sw {

class TouchJoystick : public Behaviour, public PointerDownHandler, public PointerMoveHandler, public PointerUpHandler {
    SW_TYPE(TouchJoystick, Behaviour)
public:
    std::string horizontalAxis;   // empty: not delivered
    std::string verticalAxis;
    float radius = 80;            // knob travel from the centre, in the object's own units
    float deadZone = 0;           // deflections shorter than this (0 to 1) read 0
    bool stepped = false;         // each axis -1, 0 or +1 (the dead zone is then the step's)
    float stepShare = 0.33f;      // share of the travel (0 to 1) past which a stepped axis is full
    Ref<Transform> knob;          // may be empty; moved under the finger, kept inside the rim

    glm::vec2 value() const { return value_; }
    // One axis of a stepped joystick: -1, 0 or +1 for an offset in units of the travel.
    static float steppedValue(float offset, float share);
    bool held() const { return pointer_.has_value(); }

    void onEnable() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerMove(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    glm::vec2 centre() const;
    float radiusPixels() const;
    void follow(glm::vec2 screenPosition);
    void release();
    void deliver();

    std::optional<int> pointer_;
    glm::vec2 value_{0.0f};
    std::string source_;
    TouchPlacement placement_;   // where the player's control layout has put it
};

} // namespace sw
