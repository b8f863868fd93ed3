/*
 * Checks the tracker that tells, frame by frame, which mesh instances moved. Each update takes the
 * whole instance list and returns one flag per instance in the same order, 1 for moving and 0 for
 * still. The tracker remembers earlier frames, so the updates in a test build on one another.
 */
#include "platform/render/passes/caster_motion.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace sw::render {
namespace {

MeshInstance at(MeshId mesh, glm::vec3 position) {
    MeshInstance m;
    m.mesh = mesh;
    m.model = glm::translate(glm::mat4(1.0f), position);
    return m;
}

std::vector<std::uint8_t> settle(CasterMotion& motion, const std::vector<MeshInstance>& instances) {
    std::vector<std::uint8_t> flags;
    for (int i = 0; i < CasterMotion::kSettleFrames; ++i) flags = motion.update(instances);
    return flags;
}

TEST(CasterMotion, WhatStandsStillSettlesAndWhatMovesStaysMoving) {
    CasterMotion motion;
    std::vector<MeshInstance> instances{at(1, {0, 0, 0}), at(2, {5, 0, 0})};
    EXPECT_EQ(motion.update(instances), (std::vector<std::uint8_t>{1, 1})) << "new things count as moving";
    EXPECT_EQ(settle(motion, instances), (std::vector<std::uint8_t>{0, 0}));

    instances[1].model[3].x += 0.01f;
    EXPECT_EQ(motion.update(instances), (std::vector<std::uint8_t>{0, 1})) << "a small move counts";
    // The update that saw the move is followed by kSettleFrames - 1 more that still say moving;
    // the one after those reports it still.
    for (int i = 1; i < CasterMotion::kSettleFrames; ++i) {
        ASSERT_EQ(motion.update(instances)[1], 1) << "still moving " << i << " frames after it stopped";
    }
    EXPECT_EQ(motion.update(instances)[1], 0) << "settled";

    instances[0].mesh = 3;
    EXPECT_EQ(motion.update(instances), (std::vector<std::uint8_t>{1, 0})) << "another mesh in the same place";
}

TEST(CasterMotion, OneAppearingOrGoingLeavesTheOthersStill) {
    CasterMotion motion;
    std::vector<MeshInstance> instances{at(1, {0, 0, 0}), at(1, {1, 0, 0}), at(1, {1, 0, 0})};
    settle(motion, instances);
    // Going in at the front shifts every index, yet the three old ones stay still, so instances
    // can't be matched by their index.
    instances.insert(instances.begin(), at(4, {9, 9, 9}));
    EXPECT_EQ(motion.update(instances), (std::vector<std::uint8_t>{1, 0, 0, 0}));
    // Takes out the one at the origin. The two identical ones stay still, while the newcomer, in
    // only its second frame, hasn't settled yet.
    instances.erase(instances.begin() + 1);
    EXPECT_EQ(motion.update(instances), (std::vector<std::uint8_t>{1, 0, 0})) << "twins stay known";
}

} // namespace
} // namespace sw::render
