#pragma once
// The trailer truck's loading arm: one joint that slews about y and tilts about z, a rope that
// grows and shrinks by its scale, and a picker hung at the rope's end that turns against the tilt
// so that it keeps hanging straight.
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class TrailerControls : public Behaviour {
    SW_TYPE(TrailerControls, Behaviour)
public:
    // The rope's local scale y stays between these, fixed for every trailer.
    static constexpr double kRopeLongest = 5.13;
    static constexpr double kRopeShortest = 1.14;

    Ref<Transform> body;
    float minBody = 0, maxBody = 0;
    float minBodyverti = 0;     // the tilt rises toward it at -1
    float maxBodyvertcal = 0;   // the tilt falls toward it at +1
    int StateBodyHori = 0, StateBodyVert = 0, StateRop = 0;
    glm::vec3 bodyvalue{0.0f};
    glm::vec3 bodyvalueVerical{0.0f};
    glm::vec3 Ropvalue{0.0f};
    glm::vec3 RopTransformvalue{0.0f};
    Ref<Object> Rop;
    Ref<Object> position;
    Ref<Object> picker;

    void onPhysicsStep() override;

private:
    void tilt();
    void reelRope();
    float angle = 0;
};

} // namespace sw
