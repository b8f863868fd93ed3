#pragma once
// An arrow by the player's machine that points the way to a place while that place is open: after
// every frame it lies `ahead` metres from the machine toward the place and `height` metres up,
// turned flat toward the place, and shows only while the place's collider is enabled and the
// machine is more than `near` metres from it. The arrow's drawing is the first child; this object
// stays on to keep watching.
#include "platform/core/component.h"

namespace sw {

class Collider;
class Transform;

class PointTheWay : public Behaviour {
    SW_TYPE(PointTheWay, Behaviour)
public:
    void onAfterFrame() override;

    Ref<Transform> machine;
    Ref<Collider> place;   // its collider is on while the place takes the machine
    float ahead = 0;
    float height = 4;
    float near = 8;
};

} // namespace sw
