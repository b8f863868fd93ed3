#pragma once
// The mixer truck's pouring spot: when the truck (tagged "Mixture") drives in, it is frozen and
// parked on the spot's pose over a second, the player's driving view gives way to the pour's
// camera, controls, engineer and hint. It fires once.
#include "platform/core/component.h"

namespace sw {

class Object;

class StopHere : public Behaviour {
    SW_TYPE(StopHere, Behaviour)
public:
    void onFirstFrame() override;
    void onTriggerEntry(Collider& other) override;

    Ref<Object> MixturePosition;
    Ref<Object> Engineer;
    Ref<Object> Cam;
    Ref<Object> Controls;
    Ref<Object> Press;
    Ref<Object> rig_cam;
    Ref<Object> Vehicle;
};

} // namespace sw
