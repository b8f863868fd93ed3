#pragma once
// The spot a crane is guided to: the mobile crane (tag "MCrane") driving onto it takes the
// guidance arrow away. The spot then puts out its own collider, so it fires only once.
#include "platform/core/component.h"

namespace sw {

class Object;

class removeArrow : public Behaviour {
    SW_TYPE(removeArrow, Behaviour)
public:
    Ref<Object> Arrow;

    void onTriggerEntry(Collider& other) override;
};

} // namespace sw
