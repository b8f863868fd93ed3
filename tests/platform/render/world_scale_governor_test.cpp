// The world's drawing scale follows the busy time of half-second blocks of frames.
#include "platform/render/world_scale_governor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace sw::render {
namespace {

// Half a second of frames, each busy this many milliseconds.
void halfSecond(WorldScaleGovernor& governor, double busyMs) {
    for (int i = 0; i < 30; ++i) governor.addFrame(busyMs / 1000.0);
}

TEST(WorldScaleGovernor, StepsDownToFitTheBudgetAndBackUpWithRoomToSpare) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<double, float>> blocks; // busy ms of each frame, the scale after
    };
    const Case cases[] = {
        {"frames that fit keep the full size", {{16.0, 1.0f}}},
        {"a little over: one step", {{20.0, 0.875f}}},
        {"far over: as many steps as the pixels need", {{40.0, 0.625f}}},
        {"never below half", {{100.0, 0.5f}, {100.0, 0.5f}}},
        {"back up a step at a time once a step fits", {{100.0, 0.5f}, {5.0, 0.625f}, {5.0, 0.75f}}},
        {"no step up that would leave too little room", {{25.0, 0.75f}, {12.0, 0.75f}}},
        {"a step down from a smaller size too", {{20.0, 0.875f}, {20.0, 0.75f}}},
    };
    for (const Case& c : cases) {
        WorldScaleGovernor governor(1.0 / 60);
        for (const auto& [busyMs, scale] : c.blocks) {
            halfSecond(governor, busyMs);
            EXPECT_FLOAT_EQ(governor.scale(), scale) << c.what;
        }
    }
}

TEST(WorldScaleGovernor, OneSlowFrameChangesNothingUntilItsBlockIsOver) {
    WorldScaleGovernor governor(1.0 / 60);
    governor.addFrame(0.25);
    for (int i = 0; i < 28; ++i) governor.addFrame(0.005);
    EXPECT_FLOAT_EQ(governor.scale(), 1.0f);
    governor.addFrame(0.005); // the block's average: 13 ms, within the budget
    EXPECT_FLOAT_EQ(governor.scale(), 1.0f);
}

} // namespace
} // namespace sw::render
