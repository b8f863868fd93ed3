// The road level's opening scene and hand-over, and the demolition level's start.
#include <gtest/gtest.h>

#include "flow/counter.h"
#include "missions/start_mission4.h"
#include "missions/start_mission5.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/follow_camera.h"
#include "mission_fixture.h"

namespace sw::test {
namespace {

// Wires a full set of scene parts to the starter and then activates the level, so a test begins
// one frame into the opening.
class RoadOpening : public MissionTest {
protected:
    RoadOpening() {
        // Inactive while the fields are being filled, so the starter cannot run on missing parts.
        Object& level = part("Level5", false);
        starter = &level.addComponent<StartMission5>();
        starter->btnmission = &part("btnmission");
        starter->Fade = &part("Fade", false);
        starter->FadeIn = &part("FadeIn", false);
        starter->FadeOut = &part("FadeOut", false);
        starter->MovieObj = &part("MovieObj");
        starter->Fill = &part("Fill", false);
        Object& rig = part("Rig", false);
        // The camera sits on a child of Rig, while the starter is given only Rig; the follow
        // settings checked at the end must still reach it.
        camera = &part("RigCamera", true, &rig).addComponent<FollowCamera>();
        starter->Rig = &rig;
        starter->Roller = &part("Roller");
        starter->OldRoad = &part("OldRoad");
        starter->oldtruck = &part("oldtruck");
        starter->Controls = &part("Controls", false);
        starter->Material = &part("Material");
        Object& mixer = part("Mixer");
        stream = &mixer.addComponent<ParticleSystem>();
        // Off at the start, so that pouring seen later is the starter's doing.
        stream->emitting = false;
        starter->MixtureParticle = stream;
        // Not zero, so the reset is visible.
        Counter::Count = 3;
        level.setActive(true);
        // This frame is time zero for the moments in the test below.
        runFrames(1);
    }
    StartMission5* starter = nullptr;
    FollowCamera* camera = nullptr;
    ParticleSystem* stream = nullptr;
};

TEST_F(RoadOpening, PoursTheRoadThenHandsTheRollerOverAt23sAndTheButtonAt27s) {
    EXPECT_EQ(Counter::Count, 0);
    for (const char* hidden : {"oldtruck", "btnmission", "OldRoad", "Rig", "Controls"}) EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("Fade"));
    EXPECT_TRUE(shown("FadeOut"));

    // The state expected at one instant, one flag for each thing watched.
    struct Moment {
        double at;   // seconds since the first frame
        bool pouring, fadeOut, fadeIn, movie, controls, fade, button, fill;
    };
    // The rows come in pairs on either side of a step: 7 s starts the pour, 19 s stops it and
    // swaps the fades, 23 s ends the film and gives control, 27 s brings the button and the fill.
    // A step that is early or late by more than 0.1 s fails one row of its pair.
    const Moment moments[] = {
        {6.9, false, true, false, true, false, true, false, false},
        {7.1, true, true, false, true, false, true, false, false},
        {18.9, true, true, false, true, false, true, false, false},
        {19.1, false, false, true, true, false, true, false, false},
        {22.9, false, false, true, true, false, true, false, false},
        {23.1, false, true, false, false, true, true, false, false},
        {26.9, false, true, false, false, true, true, false, false},
        {27.1, false, true, false, false, true, false, true, true},
    };
    double now = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // The table holds absolute times, so only the difference is run, for example 0.2 s from
        // 6.9 to 7.1. Rows must stay in rising order.
        runFor(m.at - now);
        now = m.at;
        EXPECT_EQ(stream->isEmitting(), m.pouring);
        EXPECT_EQ(shown("FadeOut"), m.fadeOut);
        EXPECT_EQ(shown("FadeIn"), m.fadeIn);
        EXPECT_EQ(shown("MovieObj"), m.movie);
        EXPECT_EQ(shown("Controls"), m.controls);
        // Rig has no column of its own because it appears together with the controls.
        EXPECT_EQ(shown("Rig"), m.controls);
        EXPECT_EQ(shown("Fade"), m.fade);
        EXPECT_EQ(shown("btnmission"), m.button);
        EXPECT_EQ(shown("Fill"), m.fill);
    }
    // Read after the last step, when the road material has reached its final thickness along z.
    EXPECT_NEAR(starter->Material->transform().localScale().z, 0.12f, 1e-4f);
    // The target is the roller's own transform, so the camera follows it as it moves.
    EXPECT_EQ(camera->target.get(), &starter->Roller->transform());
    EXPECT_EQ(camera->distance, 35);
}

class DemolitionStart : public MissionTest {};

TEST_F(DemolitionStart, ResetsTheCountShowsTheControlsAndPutsTheOldTruckAway) {
    // Built inactive and activated once the fields and the count are set, since the start reads
    // them.
    Object& level = part("Level4", false);
    StartMission4& starter = level.addComponent<StartMission4>();
    starter.OldTruck = &part("OldTruck");
    starter.Controls = &part("Controls", false);
    Counter::Count = 9;
    level.setActive(true);
    runFrames(1);
    EXPECT_EQ(Counter::Count, 0);
    EXPECT_TRUE(shown("Controls"));
    EXPECT_FALSE(shown("OldTruck"));
}

} // namespace
} // namespace sw::test
