#pragma once
// Spins its object by a fixed angle every frame about the chosen local axes: wheels, drums and
// beacons on the site's machinery. The turn is per frame, not per second.
#include "platform/core/component.h"

namespace sw {

class WheelMover : public Behaviour {
    SW_TYPE(WheelMover, Behaviour)
public:
    float turnSpeed = 10;   // degrees per frame
    bool X = false, Y = false, Z = false;
    float direction = 1;    // -1 turns the other way

    void onFrame(float dt) override;
};

} // namespace sw
