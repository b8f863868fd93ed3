#pragma once
// Trucks that run on a path mover and stop for someone in their way: each physics step the
// watcher looks 25 m straight ahead along its own forward. Nothing there: the truck drives on.
// The one it watches for: the truck holds still. Anything else: the truck keeps what it was doing.
#include "platform/core/component.h"

namespace sw {

class TruckWatch : public Behaviour {
    SW_TYPE(TruckWatch, Behaviour)
public:
    static constexpr float kSight = 25;   // metres

    Ref<Object> Truck;   // carries the path mover

protected:
    void watchFor(const char* tag);
};

// Dump trucks that stop for the player's machine.
class Mission4AI : public TruckWatch {
    SW_TYPE(Mission4AI, TruckWatch)
public:
    void onPhysicsStep() override { watchFor("Player"); }
};

// The truck that stops for the concrete mixer.
class StopAI : public TruckWatch {
    SW_TYPE(StopAI, TruckWatch)
public:
    void onPhysicsStep() override { watchFor("Mixture"); }
};

} // namespace sw
