#pragma once
// Level 9, the trailer truck: the step counter back at 0, the truck and its driving controls out.
#include "platform/core/component.h"

namespace sw {

class Object;

class StartMission9 : public Behaviour {
    SW_TYPE(StartMission9, Behaviour)
public:
    void onFirstFrame() override;

    Ref<Object> Truck;
    Ref<Object> Controls;
};

} // namespace sw
