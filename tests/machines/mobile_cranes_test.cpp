// The mobile cranes: the big crane's telescope order and its control flag, the small crane's
// growing boom and its fixed slewing step.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "machines/mobile_cran.h"
#include "machines/mobile_crane.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/rope.h"

namespace sw::test {
namespace {

// Steps two crane controls through held axes and checks joint angles, telescope and boom lengths,
// and the rope. The first two fixtures build one crane each and run without a physics world,
// reading transforms straight after a step. The third adds a physics world and a real rope, and a
// template runs the same rope table on both crane types. Within its test the rope table is one
// continuous sequence: each row starts from the extension the row before left.
class BigCrane : public MachineTest {
protected:
    BigCrane() : crane(part("MobileCrane").addComponent<MobileCrane>()) {
        Object& body = crane.object().addChild("Body");
        Object& boom = body.addChild("LBow");
        crane.body = &body.transform();
        crane.lBow = &boom.transform();
        crane.arm2 = &boom.addChild("Arm2").transform();
        crane.arm3 = &crane.arm2->object().addChild("Arm3").transform();
        crane.position = &crane.arm3->object().addChild("Tip").transform();
        crane.position->setLocalPosition({0, 0, -3});
        crane.projector = &part("Hook").transform();
        crane.minBody = -90, crane.maxBody = 90;
        crane.minLBow = 0, crane.maxLBow = 60;
        // The telescope extends towards negative z, so maxArmEx is the smaller number. A step of
        // 0.25 covers the range in exactly four steps, and these values have no rounding error in
        // binary, so a section lands on its limit.
        crane.minArmEx = 0, crane.maxArmEx = -1;
        crane.armspeed = {0, 0, 0.25f};
        crane.bodycontroll = "Slew";
        crane.LBowRotation = "Luff";
        crane.ropecontroll = "Rope";
        crane.ArmEx = "Telescope";
        crane.control = true;
    }
    MobileCrane& crane;
};

TEST_F(BigCrane, TheTelescopeExtendsInnerFirstAndRetractsOuterFirst) {
    // The two middle states matter most: with the inner section out and the outer one in, a push
    // out moves the outer and a pull in moves the inner. Together the rows give the order inner
    // out, outer out, outer in, inner in.
    const struct {
        const char* what;
        float arm2Start, arm3Start, axis;
        float arm2After, arm3After;
    } table[] = {
        {"extending moves the inner section out", 0, 0, 1, -0.25f, 0},
        {"with the inner one out the outer follows", -1, 0, 1, -1, -0.25f},
        {"with both out nothing moves", -1, -1, 1, -1, -1},
        {"retracting moves the outer section in", -1, -1, -1, -1, -0.75f},
        {"with the outer one in the inner follows", -1, 0, -1, -0.75f, 0},
        {"with both in nothing moves", 0, 0, -1, 0, 0},
        {"short of full deflection nothing moves", -0.5f, -0.5f, 0.9f, -0.5f, -0.5f},
    };
    for (auto& row : table) {
        SCOPED_TRACE(row.what);
        crane.arm2->setLocalPosition({0, 0, row.arm2Start});
        crane.arm3->setLocalPosition({0, 0, row.arm3Start});
        hold("Telescope", row.axis);
        steps(1);
        EXPECT_FLOAT_EQ(crane.arm2->localPosition().z, row.arm2After);
        EXPECT_FLOAT_EQ(crane.arm3->localPosition().z, row.arm3After);
    }
}

TEST_F(BigCrane, WithoutControlItIgnoresEveryInputAndLeavesTheHookAlone) {
    crane.control = false;
    hold("Slew", 1);
    hold("Luff", 1);
    hold("Telescope", 1);
    steps(5);
    // The state field stays 0 although the axis is held at 1, so the input is not even recorded
    // without control.
    EXPECT_EQ(crane.StateBody, 0);
    EXPECT_EQ(crane.body->localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(crane.lBow->localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(crane.arm2->localPosition(), glm::vec3(0));
    EXPECT_EQ(crane.projector->position(), glm::vec3(0));
    // The axes are still held from above, so a single step now moves the joints.
    crane.control = true;
    steps(1);
    // The hook is placed before the joints move. Placed afterwards it would be at least 0.25
    // further out, because the telescope extends in this same step.
    EXPECT_NEAR(glm::distance(crane.projector->position(), glm::vec3(0, 0, -3)), 0, 1e-5);
    EXPECT_NEAR(foldAngle(crane.body->localEuler().y), 0.4f, 1e-4);   // the default increments
    EXPECT_NEAR(foldAngle(crane.lBow->localEuler().x), 0.4f, 1e-4);
}

class SmallCrane : public MachineTest {
protected:
    SmallCrane() : crane(part("MobileCran").addComponent<MobileCran>()) {
        Object& body = crane.object().addChild("Body");
        crane.body = &body.transform();
        crane.cranRod = &body.addChild("Rod");
        crane.position = &crane.cranRod->addChild("Tip").transform();
        crane.position->setLocalPosition({0, 4, 0});
        crane.rope = &part("Rope");
        crane.minBody = -90, crane.maxBody = 90;
        // These are limits on the rod's y scale, not angles or distances.
        crane.minrod = 1, crane.maxrod = 2;
        crane.bodycontroll = "Slew";
        crane.RopeTrollycontroll = "Rod";
        crane.ropecontroll = "Rope";
    }
    MobileCran& crane;
};

TEST_F(SmallCrane, TheBoomGrowsByItsScaleAndMayPassItsLimitOnce) {
    // The limit is tested before the step is added: 1.99 is below 2, so it grows to 2.03, and from
    // there the next test refuses. A rod at exactly 2 does not grow at all.
    const struct {
        const char* what;
        float start, axis, after;
    } table[] = {
        {"grows by 0.04", 1.5f, 1, 1.54f},
        {"shrinks by 0.04", 1.5f, -1, 1.46f},
        {"exactly at the longest it does not grow", 2, 1, 2},
        {"just short of it, it grows past once", 1.99f, 1, 2.03f},
        {"exactly at the shortest it does not shrink", 1, -1, 1},
    };
    for (auto& row : table) {
        SCOPED_TRACE(row.what);
        crane.cranRod->transform().setLocalScale({1, row.start, 1});
        hold("Rod", row.axis);
        steps(1);
        EXPECT_FLOAT_EQ(crane.cranRod->transform().localScale().y, row.after);
        // currentsize holds the scale found at the start of the step, before the change.
        EXPECT_FLOAT_EQ(crane.currentsize, row.start);
    }
}

TEST_F(SmallCrane, TheRopeObjectHangsAtTheTipEvenWhenSwitchedOff) {
    crane.cranRod->transform().setLocalScale({1, 1.5f, 1});
    crane.rope->setActive(false);
    hold("Slew", 1);
    steps(1);
    EXPECT_FALSE(crane.rope->activeSelf());
    // The tip sits 4 up the rod, and the rod's scale of 1.5 makes that 6. It lies on the slewing
    // axis, so turning the body does not shift it.
    EXPECT_NEAR(glm::distance(crane.rope->transform().position(), glm::vec3(0, 6, 0)), 0, 1e-5);
    EXPECT_NEAR(foldAngle(crane.body->localEuler().y), 0.4f, 1e-5);
}

} // namespace
} // namespace sw::test

namespace sw::test {
namespace {

// Both cranes drive their rope the same way, in the physics step.
class CraneRopes : public MachineTest {
protected:
    Rope& rope() {
        Object& hook = part("Hook");
        // The hook hangs 4 below the rope's start, the same as the rope's length, so the rope
        // begins neither slack nor stretched. Gravity is off to keep the hook's weight out of the
        // measurements.
        hook.transform().setPosition({0, -4, 0});
        auto& body = hook.addComponent<RigidBody>();
        body.useGravity = false;
        Rope& r = part("Tip").addComponent<Rope>();
        r.end = &body;
        r.length = 4;
        r.maxExtension = 3;
        return r;
    }
    template <class Crane> Crane& crane() {
        Crane& c = part("Crane").addComponent<Crane>();
        Object& body = c.object().addChild("Body");
        c.body = &body.transform();
        // Decided at compile time, so each branch may name fields that the other crane type need
        // not have.
        if constexpr (std::is_same_v<Crane, MobileCrane>) {
            c.lBow = &body.addChild("LBow").transform();
            c.arm2 = &c.lBow->object().addChild("Arm2").transform();
            c.arm3 = &c.arm2->object().addChild("Arm3").transform();
            // Without this flag the big crane ignores its inputs.
            c.control = true;
        } else {
            c.cranRod = &body.addChild("Rod");
            c.position = &c.cranRod->addChild("Tip").transform();
            c.rope = &part("RopeHang");
        }
        c.ropecontroll = "Rope";
        c.RopeExtensionSpeed = 2;
        c.RopeShortenSpeed = 0.5f;
        c.Rope = &rope();
        return c;
    }
    template <class Crane> void paysOutAndHaulsIn() {
        Crane& c = crane<Crane>();
        // Speeds are per second and 50 steps make one second. Letting out at 2 reaches 2; hauling
        // in at 2 - 0.5 = 1.5 brings it back to 0.5. Another second would reach -1 but stops at 0,
        // and 200 steps would reach 8 but stop at 3.
        const struct {
            const char* what;
            float axis;
            int stepsHeld;
            float target, extension;
        } table[] = {
            {"+1 lets the rope out at its extension speed", 1, 50, 2, 2},
            {"-1 hauls it in at that speed less the shorten speed", -1, 50, 0.5f, 0.5f},
            {"not below its authored length", -1, 50, 0, 0},
            {"nor past its longest", 1, 200, 3, 3},
            {"half a push does nothing", 0.9f, 50, 3, 3},
        };
        for (auto& row : table) {
            SCOPED_TRACE(row.what);
            hold("Rope", row.axis);
            steps(row.stepsHeld);
            // The target is what the crane asks for and the extension what the rope has reached;
            // the two must agree by the end of each row.
            EXPECT_NEAR(c.ropeTarget(), row.target, 1e-4);
            EXPECT_NEAR(c.Rope->extension(), row.extension, 1e-4);
        }
        // A shorten speed above the extension speed makes the haul-in input let the rope out.
        c.RopeShortenSpeed = 3;
        hold("Rope", -1);
        steps(25);
        // The rope was already at its longest. Hauling in at the earlier 1.5 a second would have
        // brought it down to 2.25 in these 25 steps.
        EXPECT_NEAR(c.Rope->extension(), 3, 1e-4);
        hold("Rope", 1);
        steps(25);
        // Now the two speeds are equal and cancel, 2 - 2 = 0, so holding the haul-in input leaves
        // the rope where it is.
        c.RopeShortenSpeed = 2;
        const float before = c.Rope->extension();
        hold("Rope", -1);
        steps(25);
        EXPECT_NEAR(c.Rope->extension(), before, 1e-4);
    }
    PhysicsWorld physics{engine};
};

TEST_F(CraneRopes, TheBigCranePaysOutAndHaulsIn) { paysOutAndHaulsIn<MobileCrane>(); }
TEST_F(CraneRopes, TheSmallCranePaysOutAndHaulsIn) { paysOutAndHaulsIn<MobileCran>(); }

} // namespace
} // namespace sw::test
