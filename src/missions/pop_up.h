#pragma once
// A pulsing marker: its object shrinks to 0.9 and grows back to 1 every 0.6 s for as long as Pop
// stays set. Clearing Pop lets the pulse under way finish, so the marker rests at its full size.
#include "platform/core/component.h"

namespace sw {

class Object;

class PopUp : public Behaviour {
    SW_TYPE(PopUp, Behaviour)
public:
    void onFirstFrame() override;

    Ref<Object> myObj;
    bool Pop = true;

private:
    void pulse();
    void grow();
};

} // namespace sw
