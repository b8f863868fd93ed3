#pragma once
// The big truck crane: its superstructure slews, its boom luffs about x and telescopes in two
// sections along their local z (extending moves z down toward maxArmEx: the inner section first,
// then the outer one; retracting the other way round). Every axis name is set by the scene. The
// crane stays still until `control` is set.
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class Rope;

class MobileCrane : public Behaviour {
    SW_TYPE(MobileCrane, Behaviour)
public:
    Ref<Transform> body;
    Ref<Transform> lBow;
    Ref<Transform> arm2;
    Ref<Transform> arm3;
    float minBody = 0, maxBody = 0;
    float minLBow = 0, maxLBow = 0;
    float maxArmEx = 0, minArmEx = 0;
    int StateBody = 0, StateLBow = 0, StateRope = 0, StateArm = 0;
    Ref<Transform> position;    // may be empty: then nothing follows it
    Ref<Transform> projector;   // kept at `position`
    std::string bodycontroll, LBowRotation, ropecontroll, ArmEx;
    glm::vec3 speedY{0, 0.4f, 0};
    glm::vec3 speedX{0.4f, 0, 0};
    glm::vec3 armspeed{0, 0, 0.01f};
    bool control = false;

    Ref<sw::Rope> Rope;              // may be empty: then there is no rope to drive
    float RopeExtensionSpeed = 0;    // rope length units per second
    float RopeShortenSpeed = 0;      // taken off the extension speed when shortening

    void onPhysicsStep() override;
    float ropeTarget() const { return m_fRopeExtension; }

private:
    void telescope();
    float angle = 0;
    float m_fRopeExtension = 0;
};

} // namespace sw
