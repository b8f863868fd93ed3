#pragma once
// A ring on whatever lies under a hanging grab, so that a player sees where it comes down before
// it gets there. Each frame the marker goes to the first solid surface straight under its point;
// with nothing under it, it stays where it was.
#include "platform/core/component.h"

namespace sw {

class Object;
class Transform;

class GrabMarker : public Behaviour {
    SW_TYPE(GrabMarker, Behaviour)
public:
    static constexpr float kReach = 50;      // metres under the grab
    static constexpr float kLift = 0.03f;    // over the surface, so that it is never hidden in it

    void onAfterFrame() override;

    Ref<Transform> point;   // where the grab hangs from
    Ref<Object> grab;
};

} // namespace sw
