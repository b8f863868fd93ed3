#pragma once
// A worker on foot gets out of a machine's way: whenever he stands within `margin` of the
// machine's box (its footprint, in the machine's own frame), he steps out sideways, to the side of
// the machine he is nearer, just clear of that margin. So a machine never drives over him, and he
// stays on the site, wherever it goes.
#include "platform/core/component.h"

namespace sw {

class CharacterController;

class StepAside : public Behaviour {
    SW_TYPE(StepAside, Behaviour)
public:
    void onFirstFrame() override;
    void onPhysicsStep() override;

    Ref<Object> machine;   // optional: carries the box collider that is the machine's body
    float margin = 0.8f;   // metres kept clear around the box

private:
    Ref<CharacterController> controller;
};

} // namespace sw
