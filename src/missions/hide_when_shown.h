#pragma once
// Puts objects away when its own object is shown: a closing camera that comes on takes the
// player's controls and the last guidance arrow off the screen, so the closing picture shows only
// the finished work. An object that starts out shown hides them as the scene loads.
#include <vector>

#include "platform/core/component.h"

namespace sw {

class Object;

class HideWhenShown : public Behaviour {
    SW_TYPE(HideWhenShown, Behaviour)
public:
    void onEnable() override;

    std::vector<Ref<Object>> Hide;
};

} // namespace sw
