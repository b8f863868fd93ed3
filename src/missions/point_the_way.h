#pragma once
// An arrow over the player's machine that points the way to a place while that place is open:
// after every frame it stands `height` metres over the machine, turned flat toward the place, and
// shows only while the place's collider is enabled and the machine is more than `near` metres
// from it. The arrow's drawing is the first child; this object stays on to keep watching.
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
    float height = 4;
    float near = 8;
};

} // namespace sw
