#pragma once
// Brings a load that the hook takes hold of to hang straight under it: the hook grips wherever it
// touched the load, and the load then glides in under the hook's middle, keeping its height. So
// the ring on the ground under the hook shows where the load will come down.
#include "platform/core/component.h"

namespace sw {

class AttachOnCollision_QR2;

class CentreUnderHook : public Behaviour {
    SW_TYPE(CentreUnderHook, Behaviour)
public:
    void onFrame(float dt) override;

    Ref<AttachOnCollision_QR2> hook;
    float smoothing = 6;   // how fast the load glides in, per second
};

} // namespace sw
