/*
 * The first frame sets the opening state and starts Movie(), a coroutine that works through the
 * scene by timed waits. Counted from there, its steps fall at 7 s (emitter on), 9 s (material
 * starts to scale), 19 s (emitter off, FadeIn on), 23 s (MovieObj off, Rig and Controls on) and 27
 * s (Fade off, button and camera target set). The waits add up, so changing one moves each step
 * after it.
 */
#include "missions/start_mission5.h"

#include "flow/counter.h"
#include "platform/core/object.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/follow_camera.h"
#include "platform/tween/tweens.h"

namespace sw {

SW_REGISTER(StartMission5) {
    type.field("btnmission", &StartMission5::btnmission)
        .field("Fade", &StartMission5::Fade)
        .field("FadeIn", &StartMission5::FadeIn)
        .field("FadeOut", &StartMission5::FadeOut)
        .field("MovieObj", &StartMission5::MovieObj)
        .field("Fill", &StartMission5::Fill)
        .field("Rig", &StartMission5::Rig)
        .field("Roller", &StartMission5::Roller)
        .field("OldRoad", &StartMission5::OldRoad)
        .field("oldtruck", &StartMission5::oldtruck)
        .field("Controls", &StartMission5::Controls)
        .field("Material", &StartMission5::Material)
        .field("MixtureParticle", &StartMission5::MixtureParticle);
}

namespace {
constexpr float kBeforePourSeconds = 7, kPourStartSeconds = 2, kSpreadSeconds = 10;
constexpr float kSpreadDepth = 0.12f;
constexpr float kFadeSeconds = 4;
constexpr float kRollerCameraDistance = 35;
} // namespace

void StartMission5::onFirstFrame() {
    oldtruck->setActive(false);
    btnmission->setActive(false);
    Fade->setActive(true);
    Counter::Count = 0;
    FadeOut->setActive(true);
    OldRoad->setActive(false);
    startSequence(Movie());
}

Task StartMission5::Movie() {
    co_await wait::seconds(kBeforePourSeconds);
    MixtureParticle->setEmitting(true);
    co_await wait::seconds(kPourStartSeconds);
    // The tween runs by itself and is not awaited; the wait below has the same length, so the
    // emitter stops as the scaling ends.
    tween::scaleZ(Material->transform(), kSpreadDepth, kSpreadSeconds);
    co_await wait::seconds(kSpreadSeconds);
    MixtureParticle->setEmitting(false);
    // FadeOut has been on since the first frame; it goes off here so that turning it on at 23 s is
    // a real change.
    FadeOut->setActive(false);
    FadeIn->setActive(true);
    co_await wait::seconds(kFadeSeconds);
    FadeOut->setActive(true);
    FadeIn->setActive(false);
    MovieObj->setActive(false);
    Controls->setActive(true);
    Rig->setActive(true);
    co_await wait::seconds(kFadeSeconds);
    Fade->setActive(false);
    btnmission->setActive(true);
    // Rig needs a FollowCamera among its children, since the pointer is used straight away.
    FollowCamera* camera = Rig->getComponentInChildren<FollowCamera>(true);
    camera->setTarget(&Roller->transform());
    camera->setDistance(kRollerCameraDistance);
    Fill->setActive(true);
}

} // namespace sw
