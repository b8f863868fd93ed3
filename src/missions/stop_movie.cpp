/*
 * Stop() is one run of switches without waits, registered by name so that it can be called from
 * outside the code here.
 */
#include "missions/stop_movie.h"

#include "platform/core/object.h"

namespace sw {

SW_REGISTER(StopMovie) {
    type.field("Movie", &StopMovie::Movie)
        .field("Camera", &StopMovie::Camera)
        .field("Dialogue", &StopMovie::Dialogue)
        .field("Fade", &StopMovie::Fade)
        .field("Mission", &StopMovie::Mission)
        .field("Pause", &StopMovie::Pause)
        .field("Pnmission", &StopMovie::Pnmission)
        .field("BtnMiision", &StopMovie::BtnMiision);
    type.method("Stop", &StopMovie::Stop);
}

void StopMovie::Stop() {
    Movie->setActive(false);
    Camera->setActive(false);
    Dialogue->setActive(false);
    Fade->setActive(false);
    Mission->setActive(true);
    Pause->setActive(true);
    Pnmission->setActive(true);
    BtnMiision->setActive(true);
    // The parent is hidden last, once the mission's objects are up. This object must have a
    // parent, as the pointer is followed directly.
    object().parent()->setActive(false);
}

} // namespace sw
