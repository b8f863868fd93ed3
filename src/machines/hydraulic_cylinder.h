#pragma once
// A hydraulic cylinder drawn between two mounts on neighbouring parts of a machine: the barrel
// hangs from the first mount and points at the second, and the rod slides out of it to reach the
// second, so the cylinder stretches and shortens as the joint between the mounts turns. It
// follows after every frame, once the joints have moved.
#include "platform/core/component.h"

namespace sw {

class HydraulicCylinder : public Behaviour {
    SW_TYPE(HydraulicCylinder, Behaviour)
public:
    Ref<Transform> from;   // the barrel's mount
    Ref<Transform> to;     // the rod's mount
    Ref<Transform> rod;    // a child of this object, drawn along its local y
    float rodLength = 1;   // the rod's drawn length: its far end sits on `to`

    void onFirstFrame() override { follow(); }
    void onAfterFrame() override { follow(); }
    void follow();
};

} // namespace sw
