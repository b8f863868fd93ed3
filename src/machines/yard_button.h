#pragma once
// The main menu's way into the free-play yard.
#include "platform/core/component.h"

namespace sw {

class YardButton : public Behaviour {
    SW_TYPE(YardButton, Behaviour)
public:
    void btnYard();
};

} // namespace sw
