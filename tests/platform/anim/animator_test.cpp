// Animators in the frame: states and their clips, parameters and transitions, blending, clip
// events, and what freezes them.
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "platform/anim/animator.h"

namespace sw::test {

// Registers the names through which clips reach the crane's rig, then plays the Crane controller
// on the fixture's objects and compares poses, states and recorded calls. A test adds an animator,
// sets parameters and runs frames, in which the animator picks its state, poses the arm and hook
// and calls clip events. Idle turns the arm 180 degrees a second in rounds of two seconds. Lift
// raises the hook two units a second and then passes to Done.
SW_REGISTER(CraneRig) {
    type.field("glow", &CraneRig::glow)
        .method("idleTurn", &CraneRig::idleTurn)
        .method("hookHalfway", &CraneRig::hookHalfway)
        .method("hookUp", &CraneRig::hookUp);
}

namespace {

constexpr float kDegrees = 1e-2f;

AnimatorControllerRef craneController() {
    std::string error;
    AnimatorControllerRef ref = AnimatorControllerRef::load("Crane", error);
    EXPECT_TRUE(ref) << error;
    return ref;
}

class Animators : public AnimTest {
protected:
    Animator& animate(Object& o) {
        Animator& a = o.addComponent<Animator>();
        a.controller = craneController();
        return a;
    }
    // Lifts the hook: First1 takes the crane from Idle to Lift, which ends in Done.
    void liftToTheEnd(Animator& a) {
        a.setBool("First1", true);
        runFrames(65);
        // ASSERT_EQ returns from this helper alone. The calling test runs on after a failure here,
        // though it is marked as failed.
        ASSERT_EQ(a.stateName(), "Done");
    }
    float armTurn() { return arm.transform().localEuler().y; }
};

TEST_F(Animators, PlayTheDefaultStateAndLoopIt) {
    Animator& a = animate(crane);
    runFor(0.5);
    EXPECT_EQ(a.stateName(), "Idle");
    EXPECT_NEAR(armTurn(), 90.0f, kDegrees);
    // 2.5 seconds in all is half a second into the second round, so the angle is 90 degrees again.
    // The event at 0 has been called at 0 and at 2 seconds.
    runFor(2.0);
    EXPECT_NEAR(armTurn(), 90.0f, kDegrees);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"idleTurn", "idleTurn"})) << "the event at 0 on each round";
}

TEST_F(Animators, AParameterSwitchesStateInTheFrameItIsSet) {
    Animator& a = animate(crane);
    runFrames(10);
    EXPECT_FALSE(a.getBool("First1"));
    a.setBool("First1", true);
    EXPECT_TRUE(a.getBool("First1"));
    // A position that Lift does not start with. Reading zero after one frame proves that the new
    // state wrote its first pose in the very frame it was entered.
    hook.transform().setLocalPosition({0, 5, 0});
    runFrames(1);
    EXPECT_EQ(a.stateName(), "Lift");
    EXPECT_EQ(hook.transform().localPosition(), glm::vec3(0)) << "the first pose of the new state";
    runFor(0.25);
    EXPECT_NEAR(hook.transform().localPosition().y, 0.5f, 1e-4f);
}

TEST_F(Animators, ClipEventsCallTheirMethodsAtTheirTimes) {
    Animator& a = animate(crane);
    a.setBool("First1", true);
    runFrames(1);
    // Drops the call Idle made before the switch, so that what follows comes from Lift alone.
    rig.calls.clear();
    // Lift is at time 0 after the frame above. The waits bring it to 0.45, just before the halfway
    // event, then to 0.55 and 1.05, past its end.
    runFor(0.45);
    EXPECT_TRUE(rig.calls.empty());
    runFor(0.1);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"hookHalfway"}));
    runFor(0.5);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"hookHalfway", "hookUp 3"}));
    EXPECT_EQ(a.stateName(), "Done") << "Lift goes on to Done at its end";
    runFor(1.0);
    EXPECT_EQ(rig.calls.size(), 2u) << "a clip played once calls its events once";
}

TEST_F(Animators, AnyStateTransitionBlendsFromThePoseItFinds) {
    Animator& a = animate(crane);
    liftToTheEnd(a);
    // Gives the blend a known start of 0 degrees. A quarter of a second later Idle itself is at
    // 45, and half of the way from 0 to 45 is 22.5.
    arm.transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    // First1 has to be off before the crane returns to Idle, because it is what leads from Idle to
    // Lift.
    a.setBool("First1", false);
    a.setBool("talk", true);
    runFrames(1);
    EXPECT_EQ(a.stateName(), "Idle");
    EXPECT_TRUE(a.inTransition());
    runFor(0.25);   // Idle turns the arm to 45 degrees; half way through the blend
    EXPECT_NEAR(armTurn(), 22.5f, kDegrees);
    runFor(0.25);
    EXPECT_FALSE(a.inTransition());
    EXPECT_NEAR(armTurn(), 90.0f, kDegrees);
    // The talk parameter is still true here. Idle has run for 1.5 seconds, and 1.5 times 180 gives
    // 270 degrees, which a restart would have spoiled.
    runFor(1.0);
    EXPECT_EQ(a.stateName(), "Idle") << "an any-state transition does not restart the state it leads to";
    EXPECT_NEAR(armTurn(), 270.0f, kDegrees);
}

TEST_F(Animators, DisabledTheyHoldThePoseAndGoOnFromThereWhenEnabled) {
    Animator& a = animate(crane);
    a.setBool("First1", true);
    runFor(0.25);
    const float y = hook.transform().localPosition().y;
    const float t = a.stateTime();
    a.setEnabled(false);
    runFor(1.0);
    EXPECT_EQ(hook.transform().localPosition().y, y);
    EXPECT_EQ(a.stateTime(), t);
    EXPECT_EQ(a.stateName(), "Lift");
    a.setEnabled(true);
    runFrames(1);
    // One frame of 1/60 second is added to the held time, so the second spent disabled is not made
    // up for.
    EXPECT_NEAR(a.stateTime(), t + 1.0f / 60, 1e-5f);

    crane.setActive(false);   // an inactive object holds it too
    runFor(1.0);
    EXPECT_NEAR(a.stateTime(), t + 1.0f / 60, 1e-5f);
}

TEST_F(Animators, TimeScaleZeroFreezesClips) {
    Animator& a = animate(crane);
    runFor(0.25);
    const float turn = armTurn();
    engine.time().setScale(0);
    // Frames still run, but the clip gets no time from them: the arm stands still and the event at
    // 0 is not repeated. The next quarter second then continues from 45 to 90 degrees.
    runFor(3.0);
    EXPECT_EQ(armTurn(), turn);
    EXPECT_EQ(rig.calls.size(), 1u);
    engine.time().setScale(1);
    runFor(0.25);
    EXPECT_NEAR(armTurn(), 90.0f, kDegrees);
    EXPECT_EQ(a.stateName(), "Idle");
}

TEST_F(Animators, UnknownParametersAreLoggedAndReadFalse) {
    Animator& a = animate(crane);
    a.setBool("Frist1", true);
    EXPECT_FALSE(a.getBool("Frist1"));
    Animator& bare = world().create("Bare").addComponent<Animator>();
    bare.setBool("Start", true);
    // Both setting and reading log the unknown name, hence the same line twice. An animator
    // without a controller gets a different ending.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Animator on /Crane: no parameter Frist1 in Crane",
                                                    "Animator on /Crane: no parameter Frist1 in Crane",
                                                    "Animator on /Bare: no parameter Start (it has no controller)"}));
    runFrames(2);
    EXPECT_EQ(bare.stateName(), "");
}

TEST_F(Animators, WhatAClipCannotReachIsLoggedOnceWhenItIsFirstPlayed) {
    Object& tower = world().create("Tower");
    // The tower has an arm but no hook and no rig, so the clips' hook path and method calls find
    // nothing.
    tower.addChild("Arm");
    Animator& a = animate(tower);
    a.setBool("First1", true);
    runFor(2.0);
    a.setBool("talk", true);
    a.setBool("First1", false);
    // Idle is played a second time, for more than one round, and adds no lines to the log.
    runFor(2.5);
    const std::string dir = SW_ANIM_TEST_DATA;
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "Clip CraneIdle on /Tower: no behaviour on it has a method idleTurn without arguments (" +
                                  dir + "/animations/CraneIdle.yaml:9)",
                              "Clip CraneLift on /Tower: nothing at Arm/Hook (" + dir + "/animations/CraneLift.yaml:3)",
                              "Clip CraneLift on /Tower: no behaviour on it has a method hookHalfway without arguments (" +
                                  dir + "/animations/CraneLift.yaml:10)",
                              "Clip CraneLift on /Tower: no behaviour on it has a method hookUp taking a number (" + dir +
                                  "/animations/CraneLift.yaml:9)",
                          }));
}

TEST_F(Animators, ACopyStartsAfreshAndPlaysOnItsOwn) {
    Animator& a = animate(crane);
    a.setBool("First1", true);
    runFrames(5);
    // Made while the original is in Lift with First1 set. Neither the parameter nor the state is
    // carried over, so the copy's arm turns 90 degrees in half a second of Idle.
    Object& copy = world().instantiate(crane);
    Animator* b = copy.getComponent<Animator>();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->getBool("First1"));
    runFor(0.5);
    EXPECT_EQ(b->stateName(), "Idle");
    EXPECT_EQ(a.stateName(), "Lift");
    EXPECT_NEAR(copy.findPath("Arm")->transform().localEuler().y, 90.0f, kDegrees);
}

} // namespace
} // namespace sw::test
