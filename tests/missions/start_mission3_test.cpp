// The concrete pour: frames counted only while the control is held all the way, the form's pieces
// shown two by two and grown at their counts, the level completed after the 650th frame.
#include <gtest/gtest.h>

#include "missions/start_mission3.h"
#include "platform/input/virtual_axes.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/follow_camera.h"
#include "mission_fixture.h"

namespace sw::test {
namespace {

// Builds a pouring level, drives its "Mixture" axis frame by frame, and reads back the count, the
// stream and the sixteen pieces. The level object stays inactive while the constructor fills the
// script's references, then goes active and runs one frame, so the script starts with its wiring
// complete. Tests set the axis, run frames or seconds, and compare what is shown. The axis keeps
// its value between calls, so a control held once goes on pouring until a test sets it back to 0.
class Pour : public MissionTest {
protected:
    Pour() {
        VirtualAxes::get().clear();
        Object& level = part("Level3", false);
        Object& pourer = part("Pour", true, &level);
        pour = &pourer.addComponent<StartMission3>();
        Object& chute = part("Chute");
        stream = &chute.addComponent<ParticleSystem>();
        stream->emitting = false;
        pour->particle = stream;
        Object& rig = part("Rig", false);
        camera = &part("RigCamera", true, &rig).addComponent<FollowCamera>();
        pour->Rig = &rig;
        pour->Mixture = &part("Mixer");
        pour->Press = &part("Press");
        // Pointers to the script's sixteen separate fields let one loop fill them. The pieces list
        // keeps the same order, so index 0 is CUB1 and index 15 is CUB16, which the growth test
        // relies on.
        Ref<Object>* cubs[] = {&pour->CUB1, &pour->CUB2, &pour->CUB3, &pour->CUB4, &pour->CUB5, &pour->CUB6,
                               &pour->CUB7, &pour->CUB8, &pour->CUB9, &pour->CUB10, &pour->CUB11, &pour->CUB12,
                               &pour->CUB13, &pour->CUB14, &pour->CUB15, &pour->CUB16};
        for (int i = 0; i < StartMission3::kPieces; ++i) {
            *cubs[i] = &part("CUB" + std::to_string(i + 1), false);
            pieces.push_back(cubs[i]->get());
        }
        level.setActive(true);
        runFrames(1);
    }
    // The axes are one shared object that outlives the fixture. Clearing them here and in the
    // constructor keeps a held control from pouring in the next test.
    ~Pour() override { VirtualAxes::get().clear(); }
    void hold(float value) { VirtualAxes::get().set("Mixture", "test", value); }
    // Holds the control for frames until the count reads `count`.
    void pourTo(int count) {
        // The control is still held on return, so a following runFrames goes on counting. A target
        // already reached runs no frame, and a target above 650 would not be reached, because the
        // count stops there.
        hold(1);
        while (pour->UnloadCount < count) runFrames(1);
    }
    int shownPieces() const {
        int n = 0;
        for (Object* p : pieces) n += p->activeSelf() ? 1 : 0;
        return n;
    }

    StartMission3* pour = nullptr;
    ParticleSystem* stream = nullptr;
    FollowCamera* camera = nullptr;
    std::vector<Object*> pieces;
};

TEST_F(Pour, TheRigFollowsTheMixer) {
    EXPECT_TRUE(shown("Rig"));
    EXPECT_EQ(camera->target.get(), &pour->Mixture->transform());
}

TEST_F(Pour, OnlyAControlHeldAllTheWayPours) {
    struct Case {
        float axis;
        bool pours;
    };
    for (const Case c : {Case{0.99f, false}, Case{0.5f, false}, Case{-1.0f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.axis);
        const int before = pour->UnloadCount;
        hold(c.axis);
        runFrames(3);
        EXPECT_EQ(pour->UnloadCount - before, c.pours ? 3 : 0);
        EXPECT_EQ(stream->isEmitting(), c.pours);
        EXPECT_EQ(shown("Press"), !c.pours) << "the hint goes when pouring starts";
        // The cast drops the fraction: 0.99 and 0.5 give 0, -1 gives -1 and 1 gives 1.
        EXPECT_EQ(pour->StateBody, static_cast<int>(c.axis));
    }
    hold(0);
    runFrames(1);
    EXPECT_FALSE(stream->isEmitting()) << "letting go stops the stream";
}

TEST_F(Pour, PiecesComeUpTwoByTwoEveryFiftyFrames) {
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        // For k = 3 the count goes to 149 with four pieces up, then to 150 with six, the new ones
        // being indices 4 and 5. Frames are numbered from zero, so a count of 149 means frame 148
        // was the last one run.
        pourTo(50 * k - 1);
        EXPECT_EQ(shownPieces(), 2 * (k - 1)) << "not yet at frame " << 50 * k - 2;
        pourTo(50 * k);
        EXPECT_EQ(shownPieces(), 2 * k);
        EXPECT_TRUE(pieces[2 * k - 2]->activeSelf());
        EXPECT_TRUE(pieces[2 * k - 1]->activeSelf());
    }
}

TEST_F(Pour, OnlyTheFirstFourGrowAt449AndAllSixteenLater) {
    struct Step {
        int count;
        float seconds;
        float first4, others;
    };
    for (const Step s : {Step{450, 1.6f, 2, 1}, Step{500, 1.6f, 4, 4}, Step{550, 1.6f, 5, 5}, Step{600, 2.6f, 7, 7}}) {
        SCOPED_TRACE(s.count);
        pourTo(s.count);
        // Letting go holds the count still during the wait, so the growth under test finishes
        // without a later one joining in. Growth itself needs no held control.
        hold(0);
        runFor(s.seconds);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_NEAR(pieces[i]->transform().localScale().y, i < 4 ? s.first4 : s.others, 1e-4f) << i;
    }
}

TEST_F(Pour, The650thFrameEndsThePourAndCompletesTwoSecondsLater) {
    pourTo(649);
    EXPECT_TRUE(shown("Pour"));
    runFrames(1);
    EXPECT_EQ(pour->UnloadCount, 650);
    EXPECT_FALSE(shown("Pour"));
    EXPECT_FALSE(stream->isEmitting());
    // The control is still held through these five frames, so a steady count shows that hiding the
    // object ended the pour. They also count towards the two seconds before completion.
    runFrames(5);
    EXPECT_EQ(pour->UnloadCount, 650) << "the count stops with its object";
    runFor(1.8);
    EXPECT_FALSE(completed());
    runFor(0.2);
    EXPECT_TRUE(completed());
}

TEST_F(Pour, PoursWithoutAHint) {
    // Clears just the script's reference. The object itself stays in the world, which is why it is
    // still shown at the end.
    pour->Press = nullptr;
    pourTo(100);
    EXPECT_EQ(shownPieces(), 4);
    EXPECT_TRUE(shown("Press"));
}

} // namespace
} // namespace sw::test
