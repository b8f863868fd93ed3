#pragma once
// The trailer's drop stations. A load (tag "Things") that reaches a station's drop target comes
// off whatever carried it and is set down on the station's spot in 1 s; the next station's target
// comes on, this station stops pulsing and goes away, so each station takes one delivery.
// The last station also completes the level, before it goes away.
#include "platform/core/component.h"

namespace sw {

class Object;

class DropHere : public Behaviour {
    SW_TYPE(DropHere, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;

    Ref<Object> HereObj;
    Ref<Object> Next;

protected:
    // Takes the load and arms the next station; false when `other` is not a load.
    bool receive(Collider& other);
};

class DropHereLast : public DropHere {
    SW_TYPE(DropHereLast, DropHere)
public:
    void onTriggerEntry(Collider& other) override;
};

} // namespace sw
