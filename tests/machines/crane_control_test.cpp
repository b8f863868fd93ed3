// The tower crane's controls: slewing and trolley speeds that build up under full input, keep to
// their limits and drift down without it; the trolley's stops; its sounds.
#include <gtest/gtest.h>

#include <cmath>

#include "machines/crane_control_qr2.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_library.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/rope.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Builds a crane whose jib is 20 up, with the stops 2 and 22 along it. A trolley position p from 0
// to 1 therefore lies at 2 + 20 * p, with 0 at the inner stop.
class TowerCrane : public EngineTest {
protected:
    TowerCrane() {
        // The axes are one shared object, so a value held by one test would still steer the next;
        // the destructor clears them for the same reason.
        VirtualAxes::get().clear();
        engine.addSubsystem(sound);
        Object& crane = world().create("Crane");
        Object& top = crane.addChild("Top");
        top.transform().setLocalPosition({0, 20, 0});
        Object& in = top.addChild("InStop");
        in.transform().setLocalPosition({0, 0, 2});
        Object& out = top.addChild("OutStop");
        out.transform().setLocalPosition({0, 0, 22});
        Object& trolley = top.addChild("Trolley");
        control = &crane.addComponent<CraneControl_QR2>();
        control->craneRotationObject = &top.transform();
        control->trollyObject = &trolley.transform();
        control->trollyInStop = &in.transform();
        control->trollyOutStop = &out.transform();
        control->clipRope.name = "winch";
        control->clipCrane.name = "slewing";
        control->clipTrolly.name = "trolley";
        control->ropecontroll = "RopeAxis";
    }
    ~TowerCrane() override {
        VirtualAxes::get().clear();
        // The engine belongs to the base class and outlives the sound member, so the sound must be
        // taken out before it is destroyed.
        engine.removeSubsystem(sound);
    }
    // The value stays held over the following frames until it is set again or cleared, so a test
    // lets go by holding 0.
    void hold(const char* axis, float value) { VirtualAxes::get().set(axis, "test", value); }
    glm::vec3 trolleyAt() { return world().find("Trolley")->transform().position(); }
    // The crane's own sources, in the order rope, slewing, trolley.
    AudioSource& source(int i) { return *world().find("Crane")->getComponents<AudioSource>().at(static_cast<std::size_t>(i)); }

    // Built at the first call and shared by the later tests in the run.
    static const audio::ClipLibrary& clips() {
        static const audio::ClipLibrary library;
        return library;
    }
    // Declared ahead of sound, which is constructed from it: members are built in this order and
    // destroyed in reverse.
    audio::Mixer mixer;
    audio::AudioSystem sound{mixer, clips()};
    CraneControl_QR2* control = nullptr;
};

// Positive input gives negative speed, so the two cases cover both directions. After 2.2 s the
// speed is 3 * 2.2 = 6.6, still below the limit of 7, and 0.2 s later it must sit exactly on it.
TEST_F(TowerCrane, FullSlewingInputBuildsUpToTheTopSpeedAndKeepsIt) {
    struct Case { float axis; float topSpeed; } cases[] = {{1, -7}, {-1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE("MCLR " + std::to_string(c.axis));
        runFrames(1);
        hold("MCLR", c.axis);
        const float startTurn = control->craneRotationObject->localEuler().y;
        runFor(2.2);
        EXPECT_NEAR(std::abs(control->rotationVelocity()), 3 * 2.2f, 0.06f) << "3 degrees per second squared";
        runFor(0.2);   // past 7 / 3 = 2.33 s
        EXPECT_FLOAT_EQ(control->rotationVelocity(), c.topSpeed);
        runFor(3);
        EXPECT_FLOAT_EQ(control->rotationVelocity(), c.topSpeed);
        const float turned = control->craneRotationObject->localEuler().y - startTurn;
        // Euler angles may wrap, so a turn of -30 degrees can read as 330. The sine has the same
        // sign for both, and the turn here, about 30 degrees, is well below the half circle where
        // that sign would flip.
        EXPECT_GT(std::sin(glm::radians(turned)) * c.topSpeed, 0) << "the top turns the way the speed says";
        // Back to rest for the next case.
        hold("MCLR", 0);
        // Speed fades by a factor of 0.985 a frame, so after 1200 frames almost nothing of the 7
        // is left.
        runFor(20);
    }
}

// Inputs of 0.9 and -0.99 count as no input at all, since the controls react to full deflection
// only. The fade is per frame, not per second: 60 frames leave 7 * 0.985^60, about 2.83, and the
// next case builds up from there.
TEST_F(TowerCrane, WithoutFullSlewingInputTheSpeedDecaysByItsDampingEveryFrame) {
    for (float partial : {0.0f, 0.9f, -0.99f}) {
        SCOPED_TRACE("MCLR " + std::to_string(partial));
        hold("MCLR", -1);
        runFor(3);
        ASSERT_FLOAT_EQ(control->rotationVelocity(), 7);
        hold("MCLR", partial);
        runFrames(1);
        EXPECT_FLOAT_EQ(control->rotationVelocity(), 7 * 0.985f);
        runFrames(59);
        EXPECT_NEAR(control->rotationVelocity(), 7 * std::pow(0.985f, 60), 1e-3f);
        EXPECT_GT(control->rotationVelocity(), 2.5f) << "the crane keeps drifting for a while";
    }
}

// Starts at 0.5, which is 2 + 20 * 0.5 = 12 along the jib. The outer stop is half the travel away
// and at 0.3 per second squared takes about 1.8 s, so the 4.5 s held here ends with the trolley
// pressed against it.
TEST_F(TowerCrane, TheTrolleyStartsMidJibAndStopsDeadAtEitherStop) {
    runFrames(1);
    EXPECT_FLOAT_EQ(control->trollyPosition(), 0.5f);
    EXPECT_NEAR(glm::distance(trolleyAt(), glm::vec3(0, 20, 12)), 0, 1e-4f);

    hold("MCUD", -1);
    runFor(0.5);
    EXPECT_NEAR(control->trollyVelocity(), 0.3f * 0.5f, 0.01f) << "0.3 travel lengths per second squared";
    runFor(4);
    EXPECT_FLOAT_EQ(control->trollyPosition(), 1);
    EXPECT_FLOAT_EQ(control->trollyVelocity(), 0) << "no speed kept against the stop";
    EXPECT_NEAR(glm::distance(trolleyAt(), glm::vec3(0, 20, 22)), 0, 1e-4f);

    hold("MCUD", 1);
    runFrames(1);
    // One frame of reversed input gives 0.3 / 60 = 0.005. Speed kept from pushing against the stop
    // would have to be worked off first and would show here.
    EXPECT_NEAR(control->trollyVelocity(), -0.3f / 60, 1e-4f) << "reversing starts from rest";
    runFor(10);
    EXPECT_FLOAT_EQ(control->trollyPosition(), 0);
    EXPECT_FLOAT_EQ(control->trollyVelocity(), 0);
    runFor(1);
    EXPECT_NEAR(glm::distance(trolleyAt(), glm::vec3(0, 20, 2)), 0, 1e-4f);
}

TEST_F(TowerCrane, TheTrolleySpeedKeepsToItsLimitAndRidesAlongWithTheJib) {
    // Speeds are fractions of the travel: 0.7 of it per second at most, reached after 2.33 s
    // from rest, which the whole run from the inner stop allows.
    hold("MCUD", 1);
    runFor(10);
    hold("MCUD", -1);
    // Long enough to reach the limit but not the outer stop: 0.82 of the travel goes by while
    // speeding up and about 0.12 at full speed, 0.93 in all. Arriving at the stop would have
    // zeroed the speed.
    runFor(2.5);
    EXPECT_NEAR(control->trollyVelocity(), 0.7f, 1e-6f);
    hold("MCUD", 0);
    // A quarter turn of the top carries the stops, and the trolley with them.
    control->craneRotationObject->setLocalEuler({0, 90, 0});
    runFrames(1);
    // A quarter turn about the vertical axis carries the jib from z to x. The position is read
    // after the frame because the trolley still drifts once the input is let go.
    const float along = 2 + 20 * control->trollyPosition();
    EXPECT_NEAR(glm::distance(trolleyAt(), glm::vec3(along, 20, 0)), 0, 1e-2f);
}

// The reference point is moved twice, so following it once at the start would not be enough.
TEST_F(TowerCrane, TheProjectorIsKeptWhereItsReferencePointIs) {
    Object& ring = world().create("GroundRing");
    Object& below = world().create("BelowTheHook");
    control->projector = &ring.transform();
    control->pos = &below.transform();
    for (const glm::vec3 at : {glm::vec3(5, 0, 9), glm::vec3(-3, 1, 4)}) {
        below.transform().setPosition(at);
        runFrames(2);
        EXPECT_NEAR(glm::distance(ring.transform().position(), at), 0, 1e-5f);
    }
}

// Input stays held throughout. The speeds must neither grow nor fade, so switching off halts the
// damping as well as the steering, and the trolley does not coast on its remaining speed.
TEST_F(TowerCrane, SwitchedOffItIgnoresInputAndKeepsItsSpeeds) {
    hold("MCLR", 1);
    hold("MCUD", -1);
    runFor(1);
    const float slew = control->rotationVelocity(), trolley = control->trollyVelocity(), at = control->trollyPosition();
    control->enable = false;
    runFor(1);
    EXPECT_FLOAT_EQ(control->rotationVelocity(), slew);
    EXPECT_FLOAT_EQ(control->trollyVelocity(), trolley);
    EXPECT_FLOAT_EQ(control->trollyPosition(), at);
}

TEST_F(TowerCrane, EachMoveStartsItsOwnSoundAndTheWinchFollowsTheVerticalAxis) {
    struct Case { const char* axis; float value; int source; } cases[] = {
        {"MCLR", 1, 1}, {"MCLR", -1, 1}, {"MCUD", 1, 2}, {"MCUD", -1, 2}, {"Vertical", 1, 0}, {"Vertical", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.axis) + " " + std::to_string(c.value));
        runFrames(1);
        // Silence beforehand makes sure that a sound heard after the input was started by this
        // case and not left over from the one before.
        for (int i = 0; i < 3; ++i) ASSERT_FALSE(source(i).isPlaying()) << i;
        hold(c.axis, c.value);
        runFrames(1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(source(i).isPlaying(), i == c.source) << i;
        hold(c.axis, 0);
        runFor(5);   // the clip plays to its end
    }
    // The rope axis is held fully and "Vertical" only halfway, so this also shows that the winch
    // sound needs the full value.
    hold("RopeAxis", 1);
    hold("Vertical", 0.5f);
    runFrames(1);
    EXPECT_FALSE(source(0).isPlaying()) << "the rope's own axis makes no winch sound";
}

// The checks at 0.55 s and 0.65 s stand on either side of the 0.6 s delay.
TEST_F(TowerCrane, SaysItHasSetTheRopeSixTenthsOfASecondAfterItsFirstFrame) {
    runFor(0.55);
    EXPECT_FALSE(Log::get().contains("setting rope pos"));
    runFor(0.1);
    EXPECT_TRUE(Log::get().contains("setting rope pos"));
}

// Adds a rope and a physics world to the crane. The hook hangs at 14, directly under the trolley's
// starting place at 20, so the distance equals the rope's own length of 6 and its extension starts
// from 0.
class CraneRope : public TowerCrane {
protected:
    CraneRope() {
        Object& hook = world().create("Hook");
        hook.transform().setPosition({0, 14, 12});
        auto& body = hook.addComponent<RigidBody>();
        body.mass = 20;
        Object& trolley = *world().find("Trolley");
        rope = &trolley.addComponent<Rope>();
        rope->end = &body;
        rope->length = 6;
        rope->maxExtension = 10;
        control->Rope = rope;
        control->RopeExtensionSpeed = 4;
    }
    PhysicsWorld physics{engine};
    Rope* rope = nullptr;
};

// Paying out runs at RopeExtensionSpeed, and hauling in at that speed less RopeShortenSpeed. With
// 1, half a second of hauling takes the target from 4 to 4 - 3 * 0.5 = 2.5; with 6 it goes to 5
// instead.
TEST_F(CraneRope, PaysOutAndHaulsInAtItsTwoSpeeds) {
    struct Case { float shortenSpeed; float haulInPerSecond; } cases[] = {
        {1, 3},    // hauling in is slower by the shorten speed
        {0, 4},
        {4, 0},    // the two equal: hauling in does nothing
        {6, -2},   // the shorten speed above the extension speed: hauling in pays out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shorten speed " + std::to_string(c.shortenSpeed));
        control->RopeShortenSpeed = c.shortenSpeed;
        hold("RopeAxis", 1);
        runFor(1);
        EXPECT_NEAR(control->ropeTarget(), 4 + 0, 0.1f) << "4 m a second, down";
        // The target moves with frames and the rope with physics steps, so the two may differ by
        // up to two frames of travel at 4 a second.
        EXPECT_NEAR(rope->extension(), control->ropeTarget(), 4.0f * 2 / 60) << "the rope follows each physics step";
        hold("RopeAxis", -1);
        runFor(0.5);
        EXPECT_NEAR(control->ropeTarget(), 4 - c.haulInPerSecond * 0.5f, 0.1f);
        hold("RopeAxis", 0);
        runFrames(1);
        // Back to the rope's own length for the next case.
        hold("RopeAxis", -1);
        // With no shorten speed the rope comes in at the full 4 a second, so even the 5 left out
        // by the last row is back within 1.25 s. Each case relies on this, because the target
        // carries over.
        control->RopeShortenSpeed = 0;
        runFor(3);
        hold("RopeAxis", 0);
        ASSERT_FLOAT_EQ(rope->extension(), 0);
    }
}

TEST_F(CraneRope, KeepsTheTargetInTheRopesRangeAndAPartialAxisMovesNothing) {
    hold("RopeAxis", -1);
    runFor(1);
    // Between two physics steps a frame's input may take the target past the end; the next step
    // brings it back.
    const float frameOfInput = 4.0f / 60 + 1e-4f;
    EXPECT_NEAR(control->ropeTarget(), 0, frameOfInput) << "held at the top it stays at the top";
    EXPECT_FLOAT_EQ(rope->extension(), 0);
    hold("RopeAxis", 1);
    // Four seconds at 4 a second would pay out 16, so the maximum of 10 has to hold it back.
    runFor(4);
    EXPECT_NEAR(control->ropeTarget(), 10, frameOfInput);
    EXPECT_FLOAT_EQ(rope->extension(), 10);
    hold("RopeAxis", -0.99f);
    runFor(1);
    EXPECT_EQ(control->StateRope, 0);
    EXPECT_FLOAT_EQ(rope->extension(), 10);
    hold("RopeAxis", -1);
    runFrames(1);
    EXPECT_EQ(control->StateRope, -1);
}

// The extension is set from outside before the controller's first frame, and the controller must
// then write its own target over it.
TEST_F(CraneRope, TheRopeStartsBackAtItsOwnLength) {
    rope->extend(5);
    runFrames(3);
    EXPECT_FLOAT_EQ(rope->extension(), 0) << "the target starts at 0";
}

} // namespace
} // namespace sw::test
