#pragma once
// The small truck crane: its superstructure slews by a fixed 0.4 degrees a step, its boom grows
// and shrinks by its local scale y, and the rope's object is kept at the boom's tip. Every axis
// name is set by the scene.
#include <string>

#include "platform/core/component.h"

namespace sw {

class Rope;

class MobileCran : public Behaviour {
    SW_TYPE(MobileCran, Behaviour)
public:
    static constexpr float kSlewStep = 0.4f;   // degrees per physics step, whatever is authored
    static constexpr float kRodStep = 0.04f;   // local scale y per physics step

    Ref<Transform> body;
    float minBody = 0, maxBody = 0;
    int StateBody = 0, StateLBow = 0, StateRope = 0;
    Ref<Object> cranRod;
    Ref<Object> rope;
    float maxrod = 0, minrod = 0;
    float currentsize = 0;
    Ref<Transform> position;
    std::string bodycontroll, RopeTrollycontroll, ropecontroll;

    Ref<sw::Rope> Rope;              // may be empty: then there is no rope to drive
    float RopeExtensionSpeed = 0;    // rope length units per second
    float RopeShortenSpeed = 0;      // taken off the extension speed when shortening

    void onPhysicsStep() override;
    float ropeTarget() const { return m_fRopeExtension; }

private:
    void growRod();
    float angle = 0;
    float m_fRopeExtension = 0;
};

} // namespace sw
