// Delayed calls and timed sequences: what stops them and what doesn't, and scaled time.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Exercises delayed calls made with invoke() and coroutine sequences begun with startSequence(),
// both driven by the engine's frames. Clock is the probe: its methods and coroutines write down
// what ran and in which frame, and the tests step the engine and compare those records. The
// Scheduling tests use the fixture's engine, while the table tests build a CaseEngine for each
// case. Wrecker destroys parts of the clock in the middle of a frame to test the order of work
// within it.
class Clock : public Behaviour {
    SW_TYPE(Clock, Behaviour)
public:
    int rings = 0;
    std::vector<std::string> steps;
    std::vector<std::uint64_t> ringFrames, waitFrames;
    static inline int ringsHeard = 0;   // outlives the clock
    void ring() {
        ++rings;
        ++ringsHeard;
        ringFrames.push_back(engine().time().frame());
    }
    // The counterpart of ring() for sequences: it records the frame in which the wait ends, so the
    // two kinds of delay can be compared for the same time.
    Task waitFor(float seconds) {
        co_await wait::seconds(seconds);
        waitFrames.push_back(engine().time().frame());
    }
    // The int parameter is the point: a delayed call passes no arguments, so invoke() must refuse
    // this method.
    void ringTwice(int) {}
    // Passes through a timed wait, a zero wait and a nested sequence, leaving a step after each,
    // so the last step tells how far it has come.
    Task countdown() {
        steps.push_back("start");
        co_await wait::seconds(1);
        steps.push_back("after 1 s");
        co_await wait::seconds(0);
        steps.push_back("after 0 s");
        co_await inner();
        steps.push_back("after inner");
    }
    Task inner() {
        steps.push_back("inner");
        co_await wait::nextFrame();
        steps.push_back("inner done");
    }
    // Never ends by itself. It adds one tick for each frame in which it is resumed, so the number
    // of steps shows whether it is still running.
    Task forever() {
        for (;;) {
            co_await wait::nextFrame();
            steps.push_back("tick");
        }
    }
    Wakeup ticket;
    Task waitsForSignal() {
        // An awaiter that suspends without a time limit: await_ready() returns false, and
        // await_suspend() leaves the wakeup in the clock's ticket, where the test can reach it.
        // Without a wake() the sequence stays where it is.
        struct Signal {
            Clock* owner;
            bool await_ready() { return false; }
            void await_suspend(std::coroutine_handle<> h) { owner->ticket = wait::suspendUntilWoken(h); }
            void await_resume() {}
        };
        co_await Signal{this};
        steps.push_back("woken");
    }
};
SW_REGISTER(Clock) {
    // The counter is static, so a new engine does not reset it. Registering this reset lets
    // ClassState::resetAll() bring it back to 0 between cases.
    type.classState([] { Clock::ringsHeard = 0; });
    type.method("ring", &Clock::ring).method("ringTwice", &Clock::ringTwice);
}

class Scheduling : public EngineTest {
protected:
    Clock& clock = world().create("Clock").addComponent<Clock>();
};

TEST_F(Scheduling, DelayedCallRunsOnHiddenAndDisabledButDiesWithItsBehaviour) {
    clock.invoke("ring", 0.5f);
    clock.setEnabled(false);
    clock.object().setActive(false);
    // Stops just short of the 0.5 s delay; the next step brings the total to 0.54 s and past it.
    runFor(0.49);
    EXPECT_EQ(clock.rings, 0);
    runFor(0.05);
    EXPECT_EQ(clock.rings, 1);

    clock.invoke("ring", 0.1f);
    world().destroy(clock.object());
    runFor(0.5);
    // The clock is gone by now and cannot be asked for its rings, so the test looks at the
    // scheduler's count instead.
    EXPECT_EQ(engine.scheduler().delayedCallCount(), 0u);
}

// An engine of its own for each case of a table, so that every case starts at time 0.
struct CaseEngine {
    CaseEngine() {
        ClassState::resetAll();
        Log::get().toNowhere();
    }
    void runFrames(int n, double seconds) {
        for (int i = 0; i < n; ++i) engine.runFrame(seconds);
    }
    Engine engine;
    // Initialised from engine, so it must be declared after it. The parent object is there for the
    // case that destroys the clock from above.
    Clock& clock = engine.world().create("Parent").addChild("Clock").addComponent<Clock>();
};

// A delay is due in the first frame whose scaled time reaches it: 0.1 s at 60 frames a second is
// frame 6, and at half speed frame 12. As a double, 0.1f lies slightly above 0.1, yet that must
// not push the call to frame 7. A zero delay waits for frame 1 and does not run inside invoke().
TEST(DelayedCalls, RunInTheFirstFrameThatReachesTheirTimeAsWaitsDo) {
    struct Case { float delay; double frameLength; double scale; std::uint64_t frame; };
    const Case cases[] = {
        {0.1f, 1.0 / 60, 1, 6},   {0.2f, 1.0 / 60, 1, 12}, {0.3f, 1.0 / 60, 1, 18}, {0.5f, 1.0 / 60, 1, 30},
        {1.0f, 1.0 / 60, 1, 60},  {2.5f, 1.0 / 60, 1, 150}, {0.1f, 0.02, 1, 5},     {0.3f, 0.02, 1, 15},
        {0.7f, 1.0 / 30, 1, 21},  {0.1f, 1.0 / 60, 0.5, 12}, {0.01f, 1.0 / 60, 1, 1}, {0.0f, 1.0 / 60, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " s, frames of " << c.frameLength << " s, time scale " << c.scale);
        CaseEngine run;
        run.engine.time().setScale(c.scale);
        run.clock.invoke("ring", c.delay);
        run.clock.startSequence(run.clock.waitFor(c.delay));
        // Runs two frames past the due one, so a late or repeated ring would show up in the
        // recorded frames.
        run.runFrames(static_cast<int>(c.frame) + 2, c.frameLength);
        EXPECT_EQ(run.clock.ringFrames, std::vector<std::uint64_t>{c.frame});
        EXPECT_EQ(run.clock.waitFrames, std::vector<std::uint64_t>{c.frame});
    }
}

// Destroys something of the clock's in its per-frame hook of frame 3, before the delayed calls.
class Wrecker : public Behaviour {
    SW_TYPE(Wrecker, Behaviour)
public:
    std::function<void(Clock&)> wreck;
    Clock* clock = nullptr;
    void onFrame(float) override {
        if (engine().time().frame() == 3) wreck(*clock);
    }
};
SW_REGISTER(Wrecker) {}

TEST(DelayedCalls, AreDroppedWhenTheirBehaviourIsDestroyedInTheFrameTheyAreDue) {
    struct Case { const char* what; std::function<void(Clock&)> wreck; int rings; };
    // The first case destroys nothing and expects one ring, which proves that the call really is
    // due in frame 3. Without it, the zeros below could come from a call that was merely late.
    const Case cases[] = {
        {"nothing", [](Clock&) {}, 1},
        {"its object", [](Clock& c) { c.engine().world().destroy(c.object()); }, 0},
        {"the behaviour alone", [](Clock& c) { c.engine().world().destroy(c); }, 0},
        {"its parent", [](Clock& c) { c.engine().world().destroy(*c.object().parent()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaseEngine run;
        // The wrecker sits on an object of its own, so destroying the clock's object or parent
        // leaves it alive.
        auto& wrecker = run.engine.world().create("Wrecker").addComponent<Wrecker>();
        wrecker.wreck = c.wreck;
        wrecker.clock = &run.clock;
        run.clock.invoke("ring", 0.05f);   // due in frame 3
        run.runFrames(3, 1.0 / 60);
        // Reads the static count, because in three of the cases the clock no longer exists here.
        EXPECT_EQ(Clock::ringsHeard, c.rings);
    }
}

TEST_F(Scheduling, UnknownMethodIsAnErrorAtTheCall) {
    // Caught by hand so that the message can be compared too. No frame is run: the error has to
    // come from invoke() itself.
    try {
        clock.invoke("rign", 1.0f);
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Clock has no method rign without arguments to call later");
    }
    EXPECT_THROW(clock.invoke("ringTwice", 1.0f), std::logic_error);
}

TEST_F(Scheduling, PauseHoldsDelayedCallsAndWaits) {
    clock.invoke("ring", 0.2f);
    clock.startSequence(clock.countdown());
    engine.time().setScale(0);
    // Five seconds of frames pass, but at scale 0 the scaled time stands still, so neither the 0.2
    // s call nor the 1 s wait comes closer.
    runFor(5);
    EXPECT_EQ(clock.rings, 0);
    EXPECT_EQ(clock.steps, (std::vector<std::string>{"start"}));
    engine.time().setScale(1);
    // 0.98 s is past the call and short of the wait; the further 0.04 s makes 1.02 s and ends the
    // wait.
    runFor(0.98);
    EXPECT_EQ(clock.rings, 1);
    EXPECT_EQ(clock.steps.size(), 1u);
    runFor(0.04);
    ASSERT_GE(clock.steps.size(), 2u);
    EXPECT_EQ(clock.steps[1], "after 1 s");
}

TEST_F(Scheduling, ZeroWaitResumesNextFrameAndInnerSequencesRunToTheirEnd) {
    clock.startSequence(clock.countdown());
    runFor(1.0);
    ASSERT_EQ(clock.steps.back(), "after 1 s");
    // The zero wait ends in this frame, and inner() starts within it, so "after 0 s" and "inner"
    // are both added. The next frame finishes inner() and its caller together.
    runFrames(1);
    EXPECT_EQ(clock.steps.back(), "inner");
    runFrames(1);
    EXPECT_EQ(clock.steps.back(), "after inner");
    EXPECT_EQ(engine.scheduler().sequenceCount(), 0u);
}

TEST_F(Scheduling, SequenceStopsOnDeactivationNotOnDisable) {
    clock.startSequence(clock.forever());
    runFrames(2);
    clock.setEnabled(false);
    runFrames(2);
    EXPECT_EQ(clock.steps.size(), 4u) << "disabling the behaviour alone keeps it going";
    // Switched off and on with no frame between, so the stop has to happen in setActive(false)
    // itself, and switching back on must not revive the sequence.
    clock.object().setActive(false);
    clock.object().setActive(true);
    runFrames(3);
    EXPECT_EQ(clock.steps.size(), 4u) << "stopped for good";
    EXPECT_EQ(engine.scheduler().sequenceCount(), 0u);
}

TEST_F(Scheduling, SequenceEndsWithItsObject) {
    clock.startSequence(clock.forever());
    runFrames(1);
    world().destroy(clock.object());
    runFrames(3);
    EXPECT_EQ(engine.scheduler().sequenceCount(), 0u);
}

TEST_F(Scheduling, StartingOnAnInactiveObjectDoesNothingAndSaysSo) {
    clock.object().setActive(false);
    // startSequence() returns 0 when nothing was started.
    EXPECT_EQ(clock.startSequence(clock.forever()), 0u);
    EXPECT_EQ(logLines().back(), "Sequence not started: /Clock is inactive");
}

TEST_F(Scheduling, WokenSequenceResumesInTheSequenceStage) {
    clock.startSequence(clock.waitsForSignal());
    runFrames(3);
    EXPECT_TRUE(clock.steps.empty());
    clock.ticket.wake();
    clock.ticket.wake();   // a second wake of the same ticket changes nothing
    runFrames(1);
    EXPECT_EQ(clock.steps, (std::vector<std::string>{"woken"}));
}

} // namespace
} // namespace sw::test
