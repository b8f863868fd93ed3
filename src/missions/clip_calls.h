#pragma once
// Calls the digging level's clips make at their moments: a new mud pile comes up where the
// scripted crane set its load down, and the worker's waving hand stops.
#include "platform/core/component.h"

namespace sw {

class Object;

class ShowPile : public Behaviour {
    SW_TYPE(ShowPile, Behaviour)
public:
    void ShowPile2();

    Ref<Object> Pile;
};

class StopHand : public Behaviour {
    SW_TYPE(StopHand, Behaviour)
public:
    // Halts the hand's animation where it is.
    void Stop();

    Ref<Object> Hand;
};

} // namespace sw
