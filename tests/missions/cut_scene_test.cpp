// The opening cut-scene: its two speakers, its 27 s, and the skip that ends it at any moment.
#include <gtest/gtest.h>

#include "missions/start_movie.h"
#include "missions/stop_movie.h"
#include "platform/anim/animation_assets.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Builds the opening cut-scene from bare objects and checks its two ways to end: by running its
// full length, or by a call to Stop() part-way. The movie component and the stop component are
// wired to the same objects, so a test reads the work of either from those objects' active flags.
// The constructor only sets the stage; play() shows the movie's root and runs the first frame, so
// a test calls it before letting time pass. The tests then step the engine by frames or seconds
// and look just before and just after an expected change.
class CutScene : public EngineTest {
protected:
    CutScene() {
        AnimationAssets::get().setRoot(SW_ASSETS_DIR);
        engine.addSubsystem(animation);
        Scene& scene = world().scene();
        Object& movie = scene.createRoot("Movie");
        // The root stays hidden while the fields below are filled; play() shows it once the wiring
        // is complete.
        movie.setActive(false);
        movie_ = &movie.addComponent<StartMovie>();
        movie_->Movie = &movie;
        movie_->Mend = &speaker(movie, "Mend", "figure_talk_on_cue", movie_->mend);
        movie_->Cond = &speaker(movie, "Cond", "figure_talking", movie_->cond);
        // The second speaker's animator starts off, so finding it enabled after the hand-over
        // proves that the scene switched it on.
        movie_->cond->setEnabled(false);
        auto part = [&](const char* name, bool shown) {
            Object& o = scene.createRoot(name);
            o.setActive(shown);
            return &o;
        };
        // The parts start in the state opposite to the one the tests later wait for, so a check
        // cannot pass on an object nobody touched.
        movie_->Camera = part("Camera", true);
        movie_->Dialogue = part("Dialogue", true);
        movie_->FadeIn = part("FadeIn", false);
        movie_->Fade = part("Fade", true);
        movie_->Mission1 = part("Mission1", false);
        movie_->pnmission = part("pnmission", false);
        movie_->btn = part("Pause", false);
        movie_->btn3 = part("BtnMission", false);
        Object& skipBar = scene.createRoot("SkipBar");
        Object& skip = skipBar.addChild("Skip");
        movie_->SKIP = &skip;
        stop_ = &skip.addComponent<StopMovie>();
        stop_->Movie = &movie;
        stop_->Camera = movie_->Camera;
        stop_->Dialogue = movie_->Dialogue;
        stop_->Fade = movie_->Fade;
        stop_->Mission = movie_->Mission1;
        stop_->Pause = movie_->btn;
        stop_->Pnmission = movie_->pnmission;
        stop_->BtnMiision = movie_->btn3;
    }
    ~CutScene() override { engine.removeSubsystem(animation); }

    // Makes a hidden figure under the movie and fills the movie's animator field through the
    // reference parameter. A failed load is reported with EXPECT, since ASSERT cannot be used in a
    // function that returns a value.
    Object& speaker(Object& movie, const char* name, const char* controller, Ref<Animator>& animator) {
        Object& figure = movie.addChild(name);
        figure.setActive(false);
        Animator& a = figure.addComponent<Animator>();
        std::string error;
        a.controller = AnimatorControllerRef::load(controller, error);
        EXPECT_TRUE(a.controller) << error;
        animator = &a;
        return figure;
    }
    void play() {
        world().find("Movie")->setActive(true);
        runFrames(1);
    }
    bool shown(const char* name) { return world().find(name)->activeSelf(); }

    AnimationSystem animation;
    StartMovie* movie_ = nullptr;
    StopMovie* stop_ = nullptr;
};

TEST_F(CutScene, TheSpeakersTakeTurnsAndTheSceneEndsAfter27Seconds) {
    play();
    // The clock is read after play() has run its frame, so the measured length may differ slightly
    // from 27 s; the check at the end allows 1.5 frames, 0.025 s, either way.
    const double start = engine.time().unscaledNow();
    EXPECT_TRUE(shown("Mend"));
    EXPECT_FALSE(shown("Cond"));
    runFrames(20);
    EXPECT_EQ(movie_->mend->stateName(), "Talk");

    runFor(11.5);   // 11.85 s
    EXPECT_TRUE(shown("Mend"));
    runFor(0.3);    // 12.15 s
    EXPECT_FALSE(shown("Mend"));
    EXPECT_FALSE(movie_->mend->enabled());
    EXPECT_TRUE(shown("Cond"));
    EXPECT_TRUE(movie_->cond->enabled());
    EXPECT_EQ(movie_->cond->stateName(), "Talk") << "the second speaker talks without being told";

    runFor(9.7);    // 21.85 s
    EXPECT_TRUE(shown("Dialogue"));
    runFor(0.3);    // 22.15 s
    EXPECT_FALSE(shown("Dialogue"));
    EXPECT_TRUE(shown("FadeIn"));

    // The end comes in one frame: everything the scene hid is there again at once.
    while (shown("Camera") && engine.time().unscaledNow() - start < 28) {
        // Single frames make the loop stop on the very frame that hides the camera, and no frame
        // runs before the checks after it. The 28 s bound makes a scene that never ends fail
        // instead of hanging.
        EXPECT_FALSE(shown("pnmission"));
        runFrames(1);
    }
    EXPECT_NEAR(engine.time().unscaledNow() - start, 27.0, 1.5 / 60);
    for (const char* hidden : {"Movie", "Camera", "Skip", "FadeIn", "Fade"}) EXPECT_FALSE(shown(hidden)) << hidden;
    for (const char* up : {"pnmission", "Pause", "BtnMission", "Mission1"}) EXPECT_TRUE(shown(up)) << up;
}

class CutSceneSkipped : public CutScene, public ::testing::WithParamInterface<double> {};

TEST_P(CutSceneSkipped, EndsTheSceneAtOnceAndForGood) {
    play();
    runFor(GetParam());
    // No frame runs between this call and the checks, so Stop() has to switch the objects itself
    // rather than leave it to a later update.
    stop_->Stop();
    for (const char* hidden : {"Movie", "Camera", "Dialogue", "Fade", "SkipBar"}) EXPECT_FALSE(shown(hidden)) << hidden;
    for (const char* up : {"Mission1", "Pause", "pnmission", "BtnMission"}) EXPECT_TRUE(shown(up)) << up;

    // The player closes the briefing; the scene's own end must not open it again.
    world().find("pnmission")->setActive(false);
    // 30 s outlasts what remains of the scene even for the earliest skip, about 26.5 s after 0.5
    // s, so a step left pending would show up here.
    runFor(30);
    EXPECT_FALSE(shown("pnmission"));
    EXPECT_FALSE(shown("Movie"));
    EXPECT_FALSE(shown("Camera"));
}

// Skips during the first speaker, on either side of the hand-over, during the second speaker,
// during the fade and in its last frames.
INSTANTIATE_TEST_SUITE_P(AtAnyTime, CutSceneSkipped, ::testing::Values(0.5, 11.9, 12.5, 21.9, 23.0, 26.9));

} // namespace
} // namespace sw::test
