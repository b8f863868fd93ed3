#pragma once
// Put on an object that is to outlive its scene. The flag is shared by every carrier, so only the
// first carrier of a run survives; any later one, of whatever kind, is removed as it arrives.
#include "platform/core/component.h"

namespace sw {

class KeepAcrossScenes : public Behaviour {
    SW_TYPE(KeepAcrossScenes, Behaviour)
public:
    static inline bool created = false;
    void onCreate() override;
};

} // namespace sw
