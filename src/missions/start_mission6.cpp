/*
 * The first frame shows one object, ties the button to OnDrop and zeroes the shared
 * Counter::Count; OnDrop then switches on two more objects.
 */
#include "missions/start_mission6.h"

#include "flow/counter.h"
#include "missions/button_wiring.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(StartMission6) {
    type.field("BricksCnavas", &StartMission6::BricksCnavas)
        .field("Tutorail", &StartMission6::Tutorail)
        .field("Drop", &StartMission6::Drop)
        .field("btnmission", &StartMission6::btnmission);
    type.method("OnDrop", &StartMission6::OnDrop);
}

void StartMission6::onFirstFrame() {
    BricksCnavas->setActive(true);
    // The button is dereferenced here, so btnmission must be filled before the first frame.
    wireButton(*btnmission, *this, &StartMission6::OnDrop);
    Counter::Count = 0;
}

void StartMission6::OnDrop() {
    Drop->setActive(true);
    Tutorail->setActive(true);
}

} // namespace sw
