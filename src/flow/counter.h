#pragma once
// The step counter that a level's mission scripts and drop targets share. It outlives scene loads;
// the mission starters and the level panel's next, replay and main-menu buttons set it back to 0.
#include <cstdint>

#include "platform/core/component.h"

namespace sw {

class Counter : public Behaviour {
    SW_TYPE(Counter, Behaviour)
public:
    static inline std::int32_t Count = 0;
};

} // namespace sw
