#pragma once
// The pick-up point of the trailer's drop chain: when the loading arm's picker (tag "Picker")
// reaches it, the loads appear under the picker and the first station lights up and pulses; the
// pick-up point itself goes away.
#include "platform/core/component.h"

namespace sw {

class Object;

class AddPicker : public Behaviour {
    SW_TYPE(AddPicker, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;

    Ref<Object> PickerObj;
    Ref<Object> DropObject;
};

} // namespace sw
