#pragma once
// The digging level's mud: the bucket (tagged "Hand") scooping at the mud pile shows the mud in
// the bucket; the bucket reaching the truck's bed fills the truck.
#include "platform/core/component.h"

namespace sw {

class Object;

// At the pile: the first scoop takes this trigger away and shows the bucket's mud.
class AddMud : public Behaviour {
    SW_TYPE(AddMud, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;

    Ref<Object> mud;
};

// At the truck: every bucket that comes in shows the truck's load.
class FillMachine : public Behaviour {
    SW_TYPE(FillMachine, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;

    Ref<Object> Mud;
};

} // namespace sw
