#pragma once
// The trailer truck's stop: when the truck (its part tagged "Trailer") arrives, the driving
// controls give way to the loading arm's, the truck is parked on its spot and held there out of
// the player's hands, and the loads and the arm's camera come up. It fires once.
#include "platform/core/component.h"

namespace sw {

class Object;

class StopTruck : public Behaviour {
    SW_TYPE(StopTruck, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;

    Ref<Object> TruckPosition;
    Ref<Object> Things;
    Ref<Object> Cement;
    Ref<Object> Cam;
    Ref<Object> Controls;
    Ref<Object> Rig_Cam;
    Ref<Object> VehicleControls;
};

} // namespace sw
