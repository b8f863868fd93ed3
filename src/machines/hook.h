#pragma once
// The simple hook: whatever tagged "PickAble" bumps into it stays on it for good.
#include "platform/core/component.h"

namespace sw {

class Hook : public Behaviour {
    SW_TYPE(Hook, Behaviour)
public:
    void onCollisionEntry(const Collision& collision) override;
};

} // namespace sw
