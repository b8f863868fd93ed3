#pragma once
// The bulldozer's blade on two virtual axes: the lift arm and the blade, both turning about x.
// The arm's axis runs the other way round from every other joint (+1 lowers the tested angle),
// and the arm writes its working to the log while it moves.
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class BullDozerControls : public Behaviour {
    SW_TYPE(BullDozerControls, Behaviour)
public:
    Ref<Transform> arm;
    Ref<Transform> hand;
    float minArm = 0, maxArm = 0;
    float minHand = 0, maxHand = 0;
    int StateArm = 0, StateHand = 0;
    glm::vec3 value{0.0f};   // one increment for the arm and the blade alike

    void onPhysicsStep() override;

private:
    void stepArm();
    float angle = 0;
};

} // namespace sw
