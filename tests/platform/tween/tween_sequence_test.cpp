// Timed sequences that wait for tweens.
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace sw::test {
namespace {

class Crane : public Behaviour {
    SW_TYPE(Crane, Behaviour)
public:
    std::vector<std::string> steps;
    // Logs the frame number around the first wait, which lets a test tell in which frame the
    // sequence resumed.
    Task liftAndLower() {
        steps.push_back("lift at frame " + std::to_string(engine().time().frame()));
        co_await tween::moveLocalY(transform(), 2.0f, 0.5f);
        steps.push_back("lifted at frame " + std::to_string(engine().time().frame()));
        co_await tween::moveLocalY(transform(), 0.0f, 0.5f);
        steps.push_back("lowered");
    }
    Task waitForOther(Transform& other) {
        co_await tween::moveX(other, 5.0f, 1.0f);
        steps.push_back("other done");
    }
};
SW_REGISTER(Crane) {}

class TweenSequences : public TweenTest {
protected:
    Crane& crane = world().create("Crane").addComponent<Crane>();
};

// The sequence runs to its first wait inside startSequence, at frame 1. Half a second is 30
// frames, so the tween lands in frame 31 and the sequence goes on in frame 32. The 0.6 seconds
// that follow cover the second half-second tween and its own extra frame.
TEST_F(TweenSequences, ASequenceResumesInTheFrameAfterItsTweenEnds) {
    runFrames(1);
    crane.startSequence(crane.liftAndLower());
    runFor(0.5);
    EXPECT_EQ(crane.steps, (std::vector<std::string>{"lift at frame 1"}));
    EXPECT_EQ(crane.transform().localPosition().y, 2.0f);
    runFrames(1);
    EXPECT_EQ(crane.steps.back(), "lifted at frame 32");
    runFor(0.6);
    EXPECT_EQ(crane.steps.back(), "lowered");
    EXPECT_EQ(crane.transform().localPosition().y, 0.0f);
}

// The load goes after 3 of the tween's 60 frames. A wait that depended on the tween finishing
// would hang here for good.
TEST_F(TweenSequences, ATweenThatLosesItsTargetStillReleasesTheSequence) {
    Object& load = world().create("Load");
    crane.startSequence(crane.waitForOther(load.transform()));
    runFrames(3);
    world().destroy(load);
    runFrames(3);
    EXPECT_EQ(crane.steps, (std::vector<std::string>{"other done"}));
}

} // namespace
} // namespace sw::test
