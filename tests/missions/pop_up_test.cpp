// The pulsing marker: 0.9 and back to 1 every 0.6 s while Pop holds, resting at 1 once cleared.
#include <gtest/gtest.h>

#include "missions/pop_up.h"
#include "platform/core/object.h"
#include "platform/tween/tween_system.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

class Pulse : public EngineTest {
protected:
    // The tween system is a member of this fixture and is destroyed before the base class that
    // holds the engine, so the destructor has to take it out of the engine first.
    Pulse() { engine.addSubsystem(tweens); }
    ~Pulse() override { engine.removeSubsystem(tweens); }

    // Sets Pop and the enabled state before a frame has run, so the component's first frame
    // already sees them. The ring that scales is a child and not the object carrying the
    // component.
    PopUp& marker(bool pop, bool enabled = true) {
        Object& station = world().create("Station");
        Object& ring = station.addChild("Ring");
        PopUp& p = station.addComponent<PopUp>();
        p.myObj = &ring;
        p.Pop = pop;
        p.setEnabled(enabled);
        return p;
    }
    float scale() { return world().find("Ring")->transform().localScale().x; }
    // The smallest and largest uniform scale seen over a time.
    std::pair<float, float> rangeOver(double seconds) {
        // Starts from the present scale and then samples after each frame, at 60 frames a second:
        // 3 s gives 180 samples. A peak between two frames can be missed by a little, hence the
        // tolerances in the tests.
        float lo = scale(), hi = scale();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            runFrames(1);
            const glm::vec3 s = world().find("Ring")->transform().localScale();
            EXPECT_FLOAT_EQ(s.x, s.y);
            EXPECT_FLOAT_EQ(s.x, s.z);
            lo = std::min(lo, s.x);
            hi = std::max(hi, s.x);
        }
        return {lo, hi};
    }

    TweenSystem tweens;
};

TEST_F(Pulse, ShrinksToNineTenthsAndGrowsBackEverySixTenthsOfASecond) {
    marker(true);
    // The pulse begins in this frame, so the times below are counted from here.
    runFrames(1);
    runFor(0.15);
    EXPECT_NEAR(scale(), 0.95f, 0.01f) << "linear: half way down after half of 0.3 s";
    runFor(0.15);
    EXPECT_NEAR(scale(), 0.9f, 0.01f);
    runFor(0.3);
    EXPECT_NEAR(scale(), 1.0f, 0.01f);
    // Three seconds hold five pulses of 0.6 s.
    const auto [lo, hi] = rangeOver(3);
    EXPECT_NEAR(lo, 0.9f, 0.01f) << "it goes on pulsing";
    EXPECT_NEAR(hi, 1.0f, 0.01f);
}

TEST_F(Pulse, ClearedMidShrinkFinishesItsGrowAndRestsAtFullSize) {
    PopUp& p = marker(true);
    runFrames(1);
    runFor(0.15);
    p.Pop = false;
    // Now 0.45 s into the pulse: the shrink ended at 0.3 s and the grow is half way, at about
    // 0.95. A jump to full size on clearing would give 1.
    runFor(0.3);
    EXPECT_LT(scale(), 0.97f) << "the grow that follows the shrink still runs";
    runFor(1);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    const auto [lo, hi] = rangeOver(1.2);
    EXPECT_FLOAT_EQ(lo, 1.0f) << "no new pulse";
}

TEST_F(Pulse, NeverPulsesWhenClearedAtItsFirstFrame) {
    marker(false);
    const auto [lo, hi] = rangeOver(1.2);
    EXPECT_FLOAT_EQ(lo, 1.0f);
}

TEST_F(Pulse, StartsOnlyWhenEnabled) {
    // Pop is set but the component is disabled, so the enabled state alone holds the pulse back.
    PopUp& p = marker(true, false);
    EXPECT_FLOAT_EQ(rangeOver(1.2).first, 1.0f);
    p.setEnabled(true);
    // 0.6 s is one whole pulse, long enough to reach its smallest size.
    EXPECT_NEAR(rangeOver(0.6).first, 0.9f, 0.01f);
}

} // namespace
} // namespace sw::test
