#pragma once
// The road roller's drum: it turns smoothly after a reference object with a lag, and the
// reference keeps its heading tied to a wheel's.
#include "platform/core/component.h"

namespace sw {

class RoadRoller : public Behaviour {
    SW_TYPE(RoadRoller, Behaviour)
public:
    Ref<Transform> wheel;
    Ref<Transform> roller;
    Ref<Transform> other;

    void onPhysicsStep() override;
};

} // namespace sw
