#pragma once
// The excavator fitted with a cutter: turntable, boom and arm on the excavator's first three axes.
// Each joint stops at its own limit; unlike the bucket excavator the boom does not hand over to
// the arm, and the bucket's axis is not read.
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class ExcavatorCutterControl : public Behaviour {
    SW_TYPE(ExcavatorCutterControl, Behaviour)
public:
    Ref<Transform> body;
    Ref<Transform> lBow;
    Ref<Transform> arm;
    float minBody = 0, maxBody = 0;
    float minLBow = 0, maxLBow = 0;
    float minArm = 0, maxArm = 0;
    int StateBody = 0, StateLBow = 0, StateArm = 0;
    glm::vec3 value{0.0f};
    glm::vec3 bodyvalue{0.0f};

    void onPhysicsStep() override;

private:
    std::string bodyRot = "ExcvatorBody";
    std::string arm1 = "ExcvatorArm";
    std::string arm2 = "ExcvatorForeArm";
    float angle = 0;
};

} // namespace sw
