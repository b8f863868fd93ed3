#pragma once
// Brings up the first level's machine controls once its playable content is shown.
#include "platform/core/component.h"

namespace sw {

class Object;

class Mission1 : public Behaviour {
    SW_TYPE(Mission1, Behaviour)
public:
    void onFirstFrame() override;

    Ref<Object> Controls;
};

} // namespace sw
