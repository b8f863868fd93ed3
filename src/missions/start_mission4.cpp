/*
 * The first frame zeroes the shared Counter::Count, then switches one scene object on and another
 * off; nothing runs later.
 */
#include "missions/start_mission4.h"

#include "flow/counter.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(StartMission4) {
    type.field("OldTruck", &StartMission4::OldTruck).field("Controls", &StartMission4::Controls);
}

void StartMission4::onFirstFrame() {
    Counter::Count = 0;
    Controls->setActive(true);
    OldTruck->setActive(false);
}

} // namespace sw
