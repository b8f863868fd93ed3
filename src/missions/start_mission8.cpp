/*
 * The first frame zeroes the shared Counter::Count, hides Touch and ties the button to OnHand,
 * which switches on paint and leaves Touch as it is.
 */
#include "missions/start_mission8.h"

#include "flow/counter.h"
#include "missions/button_wiring.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(StartMission8) {
    type.field("btnmis", &StartMission8::btnmis).field("Touch", &StartMission8::Touch).field("paint", &StartMission8::paint);
    type.method("OnHand", &StartMission8::OnHand);
}

void StartMission8::onFirstFrame() {
    Counter::Count = 0;
    Touch->setActive(false);
    wireButton(*btnmis, *this, &StartMission8::OnHand);
}

void StartMission8::OnHand() { paint->setActive(true); }

} // namespace sw
