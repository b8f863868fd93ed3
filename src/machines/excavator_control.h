#pragma once
// The excavator's front equipment on four virtual axes: turntable, boom, arm and bucket, each
// inside its own limits. Holding the boom's axis carries on with the arm once the boom sits at
// its limit. The bucket (tagged "Hand") is filled and emptied by the missions' triggers, not here.
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class ExcavatorControl : public Behaviour {
    SW_TYPE(ExcavatorControl, Behaviour)
public:
    Ref<Transform> body;
    Ref<Transform> lBow;
    Ref<Transform> arm;
    Ref<Transform> hand;
    float minBody = 0, maxBody = 0;
    float minLBow = 0, maxLBow = 0;
    float minArm = 0, maxArm = 0;
    float minHand = 0, maxHand = 0;
    int StateBody = 0, StateLBow = 0, StateArm = 0, StateHand = 0;
    Ref<Transform> projector;   // may be empty: then nothing follows `pos`
    Ref<Transform> pos;
    glm::vec3 value{0.0f};
    glm::vec3 bodyvalue{0.0f};

    void onPhysicsStep() override;

private:
    float angle = 0;
};

} // namespace sw
