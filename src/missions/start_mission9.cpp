/*
 * The first frame zeroes the shared Counter::Count and switches on two scene objects; nothing runs
 * later.
 */
#include "missions/start_mission9.h"

#include "flow/counter.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(StartMission9) {
    type.field("Truck", &StartMission9::Truck).field("Controls", &StartMission9::Controls);
}

void StartMission9::onFirstFrame() {
    Counter::Count = 0;
    Truck->setActive(true);
    Controls->setActive(true);
}

} // namespace sw
