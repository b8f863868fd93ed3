#pragma once
// The mixer's chute: a two-joint arm on the axis "Mixture". The main arm goes to its limit first,
// then the arm carries on, both turning about z.
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class MoveScript : public Behaviour {
    SW_TYPE(MoveScript, Behaviour)
public:
    Ref<Transform> armmain;
    Ref<Transform> arm;
    int StateBody = 0;
    float maxLBow = 0, maxArm = 0, minLBow = 0, minArm = 0;
    glm::vec3 value{0.0f};

    void onPhysicsStep() override;

private:
    float angle = 0;
};

} // namespace sw
