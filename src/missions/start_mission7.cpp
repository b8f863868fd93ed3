/*
 * The first frame ties the button to OnScreen and zeroes the shared Counter::Count; OnScreen
 * switches on one object.
 */
#include "missions/start_mission7.h"

#include "flow/counter.h"
#include "missions/button_wiring.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(StartMission7) {
    type.field("btnmission", &StartMission7::btnmission).field("Pipes", &StartMission7::Pipes);
    type.method("OnScreen", &StartMission7::OnScreen);
}

void StartMission7::onFirstFrame() {
    wireButton(*btnmission, *this, &StartMission7::OnScreen);
    Counter::Count = 0;
    // This logs 0, as the count was set just above.
    log(num(Counter::Count));
}

void StartMission7::OnScreen() { Pipes->setActive(true); }

} // namespace sw
