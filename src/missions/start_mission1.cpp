/*
 * The first frame sets up the opening screen, and a single delayed call changes it afterwards.
 * That call switches off FadeOut but leaves Fade as the first frame set it.
 */
#include "missions/start_mission1.h"

#include "flow/counter.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(StartMission1) {
    type.field("Fade", &StartMission1::Fade)
        .field("FadeOut", &StartMission1::FadeOut)
        .field("BtnMission", &StartMission1::BtnMission)
        .field("morefun", &StartMission1::morefun)
        .field("pause", &StartMission1::pause)
        .field("Movie", &StartMission1::Movie)
        .field("SKip", &StartMission1::SKip)
        .field("pnmission", &StartMission1::pnmission);
    type.method("FadeOutScreen", &StartMission1::FadeOutScreen);
}

namespace {
constexpr float kOpeningFadeSeconds = 10;
}

void StartMission1::onFirstFrame() {
    BtnMission->setActive(false);
    Fade->setActive(true);
    morefun->setActive(false);
    pause->setActive(false);
    pnmission->setActive(false);
    FadeOut->setActive(true);
    // The counter is static, so a value left by another level would otherwise carry over.
    Counter::Count = 0;
    invoke("FadeOutScreen", kOpeningFadeSeconds);
}

// Reached through invoke by its registered name, so the string there and the registration must
// stay the same.
void StartMission1::FadeOutScreen() {
    SKip->setActive(true);
    FadeOut->setActive(false);
    Movie->setActive(true);
}

} // namespace sw
