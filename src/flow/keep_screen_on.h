#pragma once
// Keeps the screen from dimming for the whole run. The first copy outlives every scene; a copy
// arriving with a later scene removes itself.
#include "platform/core/component.h"

namespace sw {

class KeepScreenOn : public Behaviour {
    SW_TYPE(KeepScreenOn, Behaviour)
public:
    static inline bool created = false;
    void onCreate() override;
};

} // namespace sw
