#pragma once
// The finale's loading point: the bulldozer's blade (tag "Hand") takes on the material lying
// there, the red box where it is to be unloaded opens, and the markers still lit go out. It
// does so on every visit.
#include "platform/core/component.h"

namespace sw {

class Object;

class AddMaterial : public Behaviour {
    SW_TYPE(AddMaterial, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;

    Ref<Object> OldMaterial;
    Ref<Object> MaterialBuldozer;
    Ref<Object> other1, other2, other3;
    Ref<Object> redBox;
};

} // namespace sw
