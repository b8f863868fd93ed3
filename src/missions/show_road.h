#pragma once
// A segment of the new road: the roller (tagged "Roller") rolling onto it makes it visible and
// counts one; the count reaching five completes the level two seconds later. A segment stays
// armed, so rolling back onto one counts again.
#include "platform/core/component.h"

namespace sw {

class ShowRoad : public Behaviour {
    SW_TYPE(ShowRoad, Behaviour)
public:
    static constexpr int kSegments = 5;

    void onTriggerEntry(Collider& other) override;
    void Complete();
};

} // namespace sw
