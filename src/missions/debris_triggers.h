#pragma once
// The demolition level's collection zone and its edges. Pieces of the old building (tagged
// "Particles") that fall into the zone stop there and are counted; the 108th completes the level.
// Roof pieces ("Particles2") stop in the zone without counting. Whatever reaches the end of the
// road is put out of sight.
#include "platform/core/component.h"

namespace sw {

class RemovoPartsCollider : public Behaviour {
    SW_TYPE(RemovoPartsCollider, Behaviour)
public:
    static constexpr int kPiecesToClear = 108;

    void onTriggerEntry(Collider& other) override;
    void onFrame(float dt) override;
};

class RemoveParticles2 : public Behaviour {
    SW_TYPE(RemoveParticles2, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;
};

class Hide : public Behaviour {
    SW_TYPE(Hide, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;
};

} // namespace sw
