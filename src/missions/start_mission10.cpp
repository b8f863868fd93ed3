/*
 * Fixes the level's starting look in its first frame by switching five objects on and six off,
 * then zeroes the shared step counter.
 */
#include "missions/start_mission10.h"

#include "flow/counter.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(StartMission10) {
    type.field("Envi1", &StartMission10::Envi1)
        .field("Envi2", &StartMission10::Envi2)
        .field("Env3", &StartMission10::Env3)
        .field("Envi5", &StartMission10::Envi5)
        .field("Envi6", &StartMission10::Envi6)
        .field("Envi7", &StartMission10::Envi7)
        .field("Envi8", &StartMission10::Envi8)
        .field("Envi9", &StartMission10::Envi9)
        .field("Envi10", &StartMission10::Envi10)
        .field("Envi11", &StartMission10::Envi11)
        .field("Controls", &StartMission10::Controls);
}

void StartMission10::onFirstFrame() {
    // Between them the two lists cover every field, so the result does not depend on which objects
    // the scene had active. Each reference is used directly and must be set.
    for (Object* shown : {Envi1.get(), Envi2.get(), Envi5.get(), Envi6.get(), Controls.get()}) shown->setActive(true);
    for (Object* hidden : {Env3.get(), Envi7.get(), Envi8.get(), Envi9.get(), Envi10.get(), Envi11.get()}) hidden->setActive(false);
    Counter::Count = 0;
}

} // namespace sw
