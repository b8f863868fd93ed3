#pragma once
// A load carried inside a tipping part (the excavator's bucket, the crane's skip) falls out once
// the part has tipped far enough: each frame the part's local rotation is read as a quaternion, and
// past the threshold on its z component the load is let go with a body of its own under gravity.
// FallDown lets go below z 0, FallDown2 above z 0.57; at the threshold itself the load stays.
#include "platform/core/component.h"

namespace sw {

class Object;

class FallDown : public Behaviour {
    SW_TYPE(FallDown, Behaviour)
public:
    void onFrame(float dt) override;

    Ref<Object> mud;

protected:
    virtual bool tippedOut(float z) const { return z < 0; }
    void release();
};

class FallDown2 : public FallDown {
    SW_TYPE(FallDown2, FallDown)
public:
    static constexpr float kTipZ = 0.57f;

protected:
    bool tippedOut(float z) const override { return z > kTipZ; }
};

} // namespace sw
