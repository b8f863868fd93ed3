// The stepped-joint rule, one table of cases run on every joint of every machine that follows it.
#include <functional>

#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "machines/bulldozer_controls.h"
#include "machines/excavator_control.h"
#include "machines/excavator_cutter_control.h"
#include "machines/mobile_cran.h"
#include "machines/mobile_crane.h"
#include "machines/move_script.h"
#include "machines/stepped_joint.h"
#include "machines/trailer_controls.h"
#include "platform/core/euler.h"

namespace sw::test {
namespace {

// One joint of one machine: how to build the machine with the limits under test on that joint,
// the axis that drives it, which Euler component it tests, and the step it makes per physics step
// in the increasing direction.
struct Rig {
    const char* name;
    const char* axis;
    int component;       // 0 x, 1 y, 2 z
    float step;          // degrees per physics step on the tested component
    bool reversed;       // +1 on the axis lowers the angle
    // Adds the machine's component to the given root, puts lo and hi on the joint under test and
    // returns that joint's transform, which the test then sets and reads. The rigs in kRigs leave
    // the MachineTest argument unused.
    std::function<Transform&(MachineTest&, Object&, float lo, float hi)> build;
};

constexpr float kWide = 170;   // limits of the joints not under test

// Turns about one axis alone, so the tested component can be set and read without the other two
// mixing in.
glm::vec3 about(int component, float degrees) {
    glm::vec3 v{0.0f};
    (component == 0 ? v.x : component == 1 ? v.y : v.z) = degrees;
    return v;
}

// The joint index follows the order of names: 0 turntable, 1 boom, 2 arm, 3 bucket. kRigs passes
// the same numbers, so the order here and there must change together.
Transform& excavator(Object& root, int joint, float lo, float hi) {
    auto& c = root.addComponent<ExcavatorControl>();
    Object* parts[4];
    const char* names[] = {"Body", "LBow", "Arm", "Hand"};
    for (int i = 0; i < 4; ++i) parts[i] = &root.addChild(names[i]);
    c.body = &parts[0]->transform();
    c.lBow = &parts[1]->transform();
    c.arm = &parts[2]->transform();
    c.hand = &parts[3]->transform();
    // Pointers to the component's own limit fields, in the order of parts, let one loop give lo
    // and hi to the tested joint and the wide limits to the rest.
    float* limits[4][2] = {{&c.minBody, &c.maxBody}, {&c.minLBow, &c.maxLBow}, {&c.minArm, &c.maxArm}, {&c.minHand, &c.maxHand}};
    for (int i = 0; i < 4; ++i) {
        *limits[i][0] = i == joint ? lo : -kWide;
        *limits[i][1] = i == joint ? hi : kWide;
    }
    c.bodyvalue = {0, 1, 0};
    // One value serves boom, arm and bucket, yet the bucket's rig expects 2 degrees per step where
    // the other two expect 1.
    c.value = {0, 0, 1};
    return parts[joint]->transform();
}

// The same scheme as excavator with three joints and no bucket. It answers to the same axis names,
// which is why a case must not leave the machine before it in the world.
Transform& cutter(Object& root, int joint, float lo, float hi) {
    auto& c = root.addComponent<ExcavatorCutterControl>();
    Object* parts[3] = {&root.addChild("Body"), &root.addChild("LBow"), &root.addChild("Arm")};
    c.body = &parts[0]->transform();
    c.lBow = &parts[1]->transform();
    c.arm = &parts[2]->transform();
    float* limits[3][2] = {{&c.minBody, &c.maxBody}, {&c.minLBow, &c.maxLBow}, {&c.minArm, &c.maxArm}};
    for (int i = 0; i < 3; ++i) {
        *limits[i][0] = i == joint ? lo : -kWide;
        *limits[i][1] = i == joint ? hi : kWide;
    }
    c.bodyvalue = {0, 1, 0};
    c.value = {0, 0, 1};
    return parts[joint]->transform();
}

// Both joints take their step from the one value about x but answer the axis in opposite senses:
// +1 raises the blade's angle and lowers the lift arm's. The rig's reversed flag accounts for
// that, not the set-up here.
Transform& bulldozer(Object& root, bool armUnderTest, float lo, float hi) {
    auto& c = root.addComponent<BullDozerControls>();
    Object& arm = root.addChild("Arm");
    Object& blade = root.addChild("Blade");
    c.arm = &arm.transform();
    c.hand = &blade.transform();
    c.minArm = armUnderTest ? lo : -kWide;
    c.maxArm = armUnderTest ? hi : kWide;
    c.minHand = armUnderTest ? -kWide : lo;
    c.maxHand = armUnderTest ? kWide : hi;
    c.value = {1, 0, 0};
    return (armUnderTest ? arm : blade).transform();
}

// Wires the slewing limits only; the tilt's bounds stay as the component has them, as no case
// pushes the tilt's axis. The rope's end and the picker are there because the component hangs the
// picker at that end as it steps.
Transform& trailer(Object& root, float lo, float hi) {
    auto& c = root.addComponent<TrailerControls>();
    Object& body = root.addChild("Body");
    Object& rope = body.addChild("Rope");
    c.body = &body.transform();
    c.Rop = &rope;
    c.position = &rope.addChild("End");
    c.picker = &root.addChild("Picker");
    c.minBody = lo;
    c.maxBody = hi;
    c.bodyvalue = {0, 1, 0};
    return body.transform();
}

// The limits under test go into minLBow and maxLBow, and the joint they bound is armmain, the
// transform returned. The inner arm is pinned with both of its limits at 0.
Transform& chute(Object& root, float lo, float hi) {
    auto& c = root.addComponent<MoveScript>();
    Object& main = root.addChild("MainArm");
    c.armmain = &main.transform();
    c.arm = &main.addChild("Arm").transform();
    c.minLBow = lo;
    c.maxLBow = hi;
    c.minArm = c.maxArm = 0;
    c.value = {0, 0, 1};
    return main.transform();
}

Transform& bigCrane(Object& root, bool boomUnderTest, float lo, float hi) {
    auto& c = root.addComponent<MobileCrane>();
    Object& body = root.addChild("Body");
    Object& boom = body.addChild("LBow");
    c.body = &body.transform();
    c.lBow = &boom.transform();
    c.arm2 = &boom.addChild("Arm2").transform();
    c.arm3 = &c.arm2->object().addChild("Arm3").transform();
    c.minBody = boomUnderTest ? -kWide : lo;
    c.maxBody = boomUnderTest ? kWide : hi;
    c.minLBow = boomUnderTest ? lo : -kWide;
    c.maxLBow = boomUnderTest ? hi : kWide;
    // This crane is told its axis names, so these two must match the ones in kRigs; otherwise the
    // test would hold an axis that the crane does not read.
    c.bodycontroll = "CraneSlew";
    c.LBowRotation = "CraneLuff";
    // The slewing step turns about y and the luffing step about x, matching components 1 and 0 in
    // kRigs.
    c.speedY = {0, 1, 0};
    c.speedX = {1, 0, 0};
    c.control = true;
    return (boomUnderTest ? boom : body).transform();
}

// No step is set here, unlike in the other builders: the slewing step is the class's own
// kSlewStep, and the rig takes it from there so that the two cannot drift apart.
Transform& smallCrane(Object& root, float lo, float hi) {
    auto& c = root.addComponent<MobileCran>();
    Object& body = root.addChild("Body");
    c.body = &body.transform();
    c.cranRod = &body.addChild("Rod");
    c.position = &c.cranRod->addChild("Tip").transform();
    c.rope = &root.addChild("Rope");
    c.minBody = lo;
    c.maxBody = hi;
    c.bodycontroll = "CranSlew";
    return body.transform();
}

// A rig's component must name the axis its builder turns the joint about: 1 for a value of (0, 1,
// 0), 2 for (0, 0, 1). The lambdas differ only in which builder they call and which joint they
// pick.
const Rig kRigs[] = {
    {"excavator turntable", "ExcvatorBody", 1, 1, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return excavator(r, 0, lo, hi); }},
    {"excavator boom", "ExcvatorArm", 2, 1, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return excavator(r, 1, lo, hi); }},
    {"excavator arm", "ExcvatorForeArm", 2, 1, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return excavator(r, 2, lo, hi); }},
    {"excavator bucket", "ExcvatorHand", 2, 2, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return excavator(r, 3, lo, hi); }},
    {"cutter turntable", "ExcvatorBody", 1, 1, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return cutter(r, 0, lo, hi); }},
    {"cutter boom", "ExcvatorArm", 2, 1, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return cutter(r, 1, lo, hi); }},
    {"cutter arm", "ExcvatorForeArm", 2, 1, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return cutter(r, 2, lo, hi); }},
    {"bulldozer lift arm", "BulldozerArm", 0, 1, true, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return bulldozer(r, true, lo, hi); }},
    {"bulldozer blade", "BulldozerHand", 0, 1, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return bulldozer(r, false, lo, hi); }},
    {"trailer slewing", "TrailerHorizontal", 1, 1, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return trailer(r, lo, hi); }},
    {"big mobile crane slewing", "CraneSlew", 1, 1, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return bigCrane(r, false, lo, hi); }},
    {"big mobile crane luffing", "CraneLuff", 0, 1, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return bigCrane(r, true, lo, hi); }},
    {"small mobile crane slewing", "CranSlew", 1, MobileCran::kSlewStep, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return smallCrane(r, lo, hi); }},
    {"mixer chute", "Mixture", 2, 1, false, [](MachineTest&, Object& r, float lo, float hi) -> Transform& { return chute(r, lo, hi); }},
};

struct Case {
    const char* what;
    float axis;       // as a player holds it on a joint whose +1 raises the angle
    float start;      // the tested component before the step, as written
    // Handed to the machine as written, without folding, so limits such as 190 or -200 lie outside
    // what a folded angle can reach.
    float lo, hi;
    // Counted in steps rather than degrees, so that one case fits joints with different steps: -1
    // is one degree down on the boom and two on the bucket.
    int moves;        // increments the tested angle changes by: -1, 0 or +1
};

// The rule behind the rows: the angle is folded to lie above -180 and up to 180, then +1 steps up
// if it is below hi, and -1 steps down if it is above lo. The limit on the other side is not
// looked at, which is why a joint outside its limits can come back in but not go further out.
const Case kCases[] = {
    {"a stick short of full deflection does nothing", 0.99f, 0, -30, 30, 0},
    {"nor short of full the other way", -0.99f, 0, -30, 30, 0},
    {"full deflection steps up", 1, 0, -30, 30, +1},
    {"full deflection the other way steps down", -1, 0, -30, 30, -1},
    {"350 reads as -10, inside a lower limit of -30", -1, 350, -30, 30, -1},
    {"330 reads as -30: at the lower limit", -1, 330, -30, 30, 0},
    {"the limit is tested before the step, so it is passed once", 1, 29.5f, -30, 30, +1},
    {"past the limit by that step it stops", 1, 30.5f, -30, 30, 0},
    {"an upper limit above 180 is never reached: 200 reads as -160", 1, 200, -30, 190, +1},
    {"180 stays 180, at an upper limit of 179", 1, 180, -179, 179, 0},
    {"180.5 reads as -179.5, above a lower limit of -180", -1, 180.5f, -180, 179, -1},
    {"a lower limit below -180 never stops the way down", -1, 181, -200, 179, -1},
    {"190 reads as -170, below a lower limit of 170: no way down", -1, 190, 170, 200, 0},
    {"below its limits a joint moves inward", 1, -40, -30, 30, +1},
    {"but not further out", -1, -40, -30, 30, 0},
    {"above its limits a joint moves inward", -1, 40, -30, 30, -1},
    {"but not further out", 1, 40, -30, 30, 0},
};

// Adds nothing to MachineTest; it gives these tests a suite name of their own.
class SteppedJoint : public MachineTest {};

// Runs the 17 cases on each of the 14 rigs, 238 combinations in one test, so the trace names both
// the joint and the case when one fails.
TEST_F(SteppedJoint, EveryMachineFollowsTheRuleOnEveryJoint) {
    for (const Rig& rig : kRigs) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(rig.name) + ": " + c.what);
            // Both the world and the held axes outlive a case. Without clearing them, the previous
            // machine would go on stepping and an axis held for another joint would still be
            // pushed.
            world().clear();
            VirtualAxes::get().clear();
            Object& root = part("Machine");
            Transform& joint = rig.build(*this, root, c.lo, c.hi);
            // Written after the build and before the step, and unfolded: a start of 350 reaches
            // the joint as 350, so that the machine has to do the folding.
            joint.setLocalEuler(about(rig.component, c.start));
            // Cases are worded for a joint that +1 raises. On the reversed lift arm the sign is
            // flipped, so the same row still asks for the same direction of turn.
            hold(rig.axis, rig.reversed ? -c.axis : c.axis);
            steps(1);
            // For the bucket, a start of 350 with one move down gives 350 - 2 = 348, which folds
            // to -12.
            const float expected = foldAngle(c.start + static_cast<float>(c.moves) * rig.step);
            // The angle read back is folded too, because 348 and -12 are the same turn and either
            // may come out of the transform.
            EXPECT_NEAR(foldAngle(component(joint.localEuler(), rig.component)), expected, 1e-3f);
        }
    }
}

// Truncation is what makes a joint wait for full deflection: rounding would turn 0.999 into 1 and
// move it early.
TEST_F(SteppedJoint, AxisStatesAreTruncatedTowardZero) {
    const struct {
        float axis;
        int state;
    } table[] = {{-1, -1}, {-0.999f, 0}, {-0.5f, 0}, {0, 0}, {0.5f, 0}, {0.999f, 0}, {1, 1}};
    for (auto& row : table) EXPECT_EQ(axisState(row.axis), row.state) << row.axis;
}

} // namespace
} // namespace sw::test
