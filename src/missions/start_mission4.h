#pragma once
// The demolition level's starter: the counter of pieces brought down starts at 0, the machine's
// controls come up and the old truck of the yard is put away.
#include "platform/core/component.h"

namespace sw {

class Object;

class StartMission4 : public Behaviour {
    SW_TYPE(StartMission4, Behaviour)
public:
    void onFirstFrame() override;

    Ref<Object> OldTruck;
    Ref<Object> Controls;
};

} // namespace sw
