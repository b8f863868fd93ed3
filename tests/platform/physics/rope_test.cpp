// The rope: its extension follows the extend calls within [0, maximum], the hook hangs at the
// rope's length once it settles, swings when the anchor moves, and the cable is drawn between.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/rope.h"

namespace sw::test {
namespace {

class Ropes : public PhysicsTest {
protected:
    // Hangs the hook straight below the trolley at the rope's unextended length, so with no
    // extension it starts at rest height. `maxExtension` comes on top of `length`: crane(5, 10)
    // can reach 15. The hook's box is a trigger and so blocks nothing. The hook's body stays
    // reachable through `rope.end`.
    Rope& crane(float length, float maxExtension, float hookMass = 50) {
        Object& trolley = object("Trolley", {0, 20, 0});
        Object& hook = object("Hook", {0, 20 - length, 0});
        box(hook, glm::vec3(0.5f), true);
        RigidBody& hookBody = body(hook, false, true);
        hookBody.mass = hookMass;
        hookBody.drag = 0.5f;
        Rope& rope = trolley.addComponent<Rope>();
        rope.end = Ref<RigidBody>(&hookBody);
        rope.length = length;
        rope.maxExtension = maxExtension;
        return rope;
    }
};

TEST_F(Ropes, TheExtensionFollowsTheExtendCallsWithinItsRange) {
    Rope& rope = crane(5, 10);
    struct Call {
        float by, expect;
    };
    // The calls add up on one rope, and what is cut off at an end is not remembered: 2 - 5 stops
    // at 0, and the next 4 gives 4, not 1. Likewise 4 + 20 stops at 10, and -0.5 then gives 9.5.
    for (const Call c : {Call{3, 3}, Call{-1, 2}, Call{-5, 0}, Call{4, 4}, Call{20, 10}, Call{-0.5f, 9.5f}}) {
        rope.extend(c.by);
        EXPECT_FLOAT_EQ(rope.extension(), c.expect) << "after extending by " << c.by;
        EXPECT_FLOAT_EQ(rope.currentLength(), 5 + c.expect);
    }
}

TEST_F(Ropes, TheHookHangsAtTheRopesLengthOnceItSettles) {
    struct Case {
        float extension, hookMass;
    };
    for (const Case c : {Case{0, 50}, Case{6, 50}, Case{6, 2000}, Case{10, 5}}) {
        SCOPED_TRACE(c.extension);
        SCOPED_TRACE(c.hookMass);
        world().clear();
        Rope& rope = crane(5, 10, c.hookMass);
        // The whole extension is given at once, so the hook has to drop and come to rest within
        // the 300 steps. With 6 the rope is 11 long and the hook must end at y = 9, whatever its
        // mass.
        rope.extend(c.extension);
        steps(300);
        const glm::vec3 hook = rope.endPosition();
        EXPECT_NEAR(hook.y, 20 - rope.currentLength(), 0.05f);
        EXPECT_NEAR(hook.x, 0, 0.05f);
        EXPECT_NEAR(glm::length(rope.end->velocity()), 0, 0.05f);
    }
}

TEST_F(Ropes, ShorteningLiftsTheHookAndMovingTheAnchorSwingsIt) {
    Rope& rope = crane(5, 10);
    rope.extend(8);
    steps(200);
    // Fifty pulls of 0.1 take 5 off the extension, from 8 to 3. The rope is then 8 long, so the
    // hook belongs at y = 12.
    for (int i = 0; i < 50; ++i) {
        rope.extend(-0.1f);
        steps(1);
    }
    steps(50);
    EXPECT_NEAR(rope.endPosition().y, 20 - 8, 0.1f);
    // The trolley runs off: the hook lags behind, then swings past, never further than the rope.
    float maxLag = 0, maxPast = 0;
    for (int i = 0; i < 200; ++i) {
        // The trolley covers 5 units in the first 50 steps and then stands still, which leaves 150
        // steps for the hook to swing past it.
        if (i < 50) rope.transform().translate({0.1f, 0, 0});
        steps(1);
        const glm::vec3 a = rope.anchorPosition(), h = rope.endPosition();
        EXPECT_LE(glm::length(h - a), rope.currentLength() + 0.01f);
        maxLag = std::max(maxLag, a.x - h.x);
        maxPast = std::max(maxPast, h.x - a.x);
    }
    EXPECT_GT(maxLag, 0.2f);
    EXPECT_GT(maxPast, 0.2f);
}

TEST_F(Ropes, TheCableStretchesFromTheAnchorToTheHook) {
    Rope& rope = crane(4, 10);
    Object& cable = object("Cable");
    cable.transform().setLocalScale({0.1f, 1, 0.1f});
    rope.cable = Ref<Transform>(&cable.transform());
    steps(100);
    const glm::vec3 a = rope.anchorPosition(), h = rope.endPosition();
    // The cable object is centred between the two ends and its y scale is the distance between
    // them, while its x scale keeps the given thickness.
    EXPECT_NEAR(glm::distance(cable.transform().position(), (a + h) * 0.5f), 0, 1e-3);
    EXPECT_NEAR(cable.transform().localScale().y, glm::distance(a, h), 1e-3);
    EXPECT_NEAR(cable.transform().localScale().x, 0.1f, 1e-6);
    // The absolute value accepts a cable whose up axis points to either end.
    EXPECT_NEAR(glm::abs(glm::dot(cable.transform().up(), glm::normalize(h - a))), 1, 1e-4);
}

} // namespace
} // namespace sw::test
