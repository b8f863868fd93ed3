// Pins the order of the frame: which hooks, calls and stages run in which phase.
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Records what happens in a frame as a list of strings and compares it with the exact order
// expected. Behaviours and a subsystem append to the one shared list, so hooks, delayed calls,
// sequences and engine stages show up interleaved as they ran. Tests clear the list after setting
// up objects, because creation logs at once. The other tests count physics steps and record
// elapsed times, to pin how frame time turns into steps of 0.02 s.
std::vector<std::string> events;

// Logs each hook under its label. On an object in the running world, addComponent runs creation
// and enabling before it returns, so those two are logged with the default "r" and only later
// events carry the label a test assigns.
class Recorder : public Behaviour {
    SW_TYPE(Recorder, Behaviour)
public:
    std::string label = "r";
    void onCreate() override { events.push_back(label + ".create"); }
    void onEnable() override { events.push_back(label + ".enable"); }
    void onFirstFrame() override {
        events.push_back(label + ".first");
        // A delay of 0 doesn't mean at once: the call comes later in the same frame, after the
        // onFrame hooks of all behaviours.
        invoke("ping", 0.0f);
        // Runs up to its first co_await right here, which is why "seq-start" directly follows
        // "first".
        startSequence(sequence());
    }
    void onFrame(float) override { events.push_back(label + ".frame"); }
    void onPhysicsStep() override { events.push_back(label + ".step"); }
    void onAfterFrame() override { events.push_back(label + ".after"); }
    void onDisable() override { events.push_back(label + ".disable"); }
    void onDestroy() override { events.push_back(label + ".destroy"); }
    void ping() { events.push_back(label + ".delayed"); }
    Task sequence() {
        events.push_back(label + ".seq-start");
        co_await wait::physicsStep();
        events.push_back(label + ".seq-after-step");
        // Reached during the physics part of a frame, this wait still skips that frame's own hooks
        // and resumes after the onFrame hooks of the following one.
        co_await wait::nextFrame();
        events.push_back(label + ".seq-next-frame");
    }
};
// invoke asks for "ping" by its name, so the method is registered under the same string.
SW_REGISTER(Recorder) { type.field("label", &Recorder::label).method("ping", &Recorder::ping); }

class StageRecorder : public Subsystem {
public:
    void readInput(Engine&) override { events.push_back("input"); }
    void simulatePhysics(Engine&, float) override { events.push_back("simulate"); }
    void deliverPhysicsEvents(Engine&) override { events.push_back("contacts"); }
    void advanceTweens(Engine&, float) override { events.push_back("tweens"); }
    void advancePlayback(Engine&, float, float) override { events.push_back("animation"); }
    void render(Engine&) override { events.push_back("render"); }
};

class FrameOrder : public EngineTest {};

TEST_F(FrameOrder, StagesRunInContractOrder) {
    events.clear();
    StageRecorder stages;
    engine.addSubsystem(stages);
    Object& a = world().create("A");
    a.addComponent<Recorder>().label = "a";
    events.clear();   // creation ran at once; the label was set after it
    a.addChild("B").addComponent<Recorder>().label = "b";
    events.clear();

    // Frame 1: 1/60 s holds no full physics step yet (0.0167 < 0.02).
    runFrames(1);
    // First-frame hooks of all behaviours come before any onFrame, parent before child.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "input", "a.first", "a.seq-start", "b.first", "b.seq-start",
                          "a.frame", "b.frame", "a.delayed", "b.delayed", "tweens", "animation",
                          "a.after", "b.after"}));
    events.clear();
    // Frame 2: one step is due; the sequences waiting for it resume after the contacts.
    runFrames(1);
    // Two frames make 0.0333 s: one step of 0.02 runs and 0.0133 is carried over.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "input", "a.step", "b.step", "simulate", "contacts", "a.seq-after-step",
                          "b.seq-after-step", "a.frame", "b.frame", "tweens", "animation", "a.after",
                          "b.after"}));
    events.clear();
    // Up to here the engine ran headless, so the lists above have no "render". Frame 3 has 0.0133
    // + 0.0167 = 0.03 s to spend, which is one step again.
    engine.setHeadless(false);
    runFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "input", "a.step", "b.step", "simulate", "contacts", "a.frame", "b.frame",
                          "a.seq-next-frame", "b.seq-next-frame", "tweens", "animation", "a.after",
                          "b.after", "render"}));
    // The engine holds on to this local by reference and outlives it, so it has to be removed
    // before the test returns.
    engine.removeSubsystem(stages);
}

TEST_F(FrameOrder, PhysicsStepsFollowScaledTimeAndAreCapped) {
    struct Counter : Subsystem {
        int steps = 0;
        void simulatePhysics(Engine&, float) override { ++steps; }
    } counter;
    engine.addSubsystem(counter);
    struct Case { double frame; double scale; int frames; int steps; };
    // One second at full speed is 50 steps, at half speed 25, when paused none; a single frame of
    // one second needs 50 but gets 8. The clock isn't reset between rows, so each row before the
    // capped one covers a whole number of steps and leaves nothing for the next.
    for (const Case& c : {Case{1.0 / 60, 1, 60, 50}, Case{1.0 / 30, 1, 30, 50}, Case{1.0 / 60, 0.5, 60, 25},
                          Case{1.0 / 60, 0, 60, 0}, Case{1.0, 1, 1, 8}}) {
        counter.steps = 0;
        engine.time().setScale(c.scale);
        runFrames(c.frames, c.frame);
        EXPECT_EQ(counter.steps, c.steps) << "frame " << c.frame << " scale " << c.scale;
    }
    engine.removeSubsystem(counter);
}

TEST(PhysicsSteps, TimeNotSimulatedCarriesOverExceptPastTheCap) {
    // Steps per frame for a run of frame lengths: what a frame can't fill a step with is carried to
    // the next; a frame that needs more than 8 steps runs 8 and the rest of its time is dropped.
    struct Case { const char* what; std::vector<double> frames; std::vector<int> steps; };
    // In the first row the time at hand is 0.015, 0.03, 0.025 and 0.02, which gives 0, 1, 1 and 1
    // steps. Compare the last two rows: 0.17 is less than a ninth step over the cap, so its 0.01
    // is carried, while 0.19 would need a ninth step and so loses all 0.03 left over, the half
    // step included.
    const Case cases[] = {
        {"short frames add up", {0.015, 0.015, 0.015, 0.015}, {0, 1, 1, 1}},
        {"a step and a half carries the half", {0.03, 0.01, 0.01}, {1, 1, 0}},
        {"eight steps fit", {0.16, 0.01, 0.01}, {8, 0, 1}},
        {"past the cap the rest is gone", {1.0, 0.015, 0.015, 0.015}, {8, 0, 1, 1}},
        {"eight and a half steps carry the half", {0.17, 0.015, 0.015}, {8, 1, 1}},
        {"nine and a half drop a step and a half", {0.19, 0.015, 0.015}, {8, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new clock for each row, so nothing is carried from one row to the next.
        Time time;
        std::vector<int> steps;
        for (double f : c.frames) steps.push_back(time.beginFrame(f));
        EXPECT_EQ(steps, c.steps);
    }
}

class TimeProbe : public Behaviour {
    SW_TYPE(TimeProbe, Behaviour)
public:
    std::vector<float> frameDt, stepDt;
    void onFrame(float dt) override { frameDt.push_back(dt); }
    // Inside a step, delta() is the fixed step length and not the frame's, so code shared by both
    // kinds of hook can use it.
    void onPhysicsStep() override { stepDt.push_back(engine().time().delta()); }
};
SW_REGISTER(TimeProbe) {}

TEST_F(FrameOrder, ElapsedTimeInsideStepsAndUnderPause) {
    auto& probe = world().create("P").addComponent<TimeProbe>();
    runFrames(3);
    ASSERT_EQ(probe.frameDt.size(), 3u);
    EXPECT_FLOAT_EQ(probe.frameDt[2], 1.0f / 60);
    ASSERT_FALSE(probe.stepDt.empty());
    EXPECT_FLOAT_EQ(probe.stepDt[0], 0.02f);

    // Paused: per-frame hooks go on with an elapsed time of 0; no steps run.
    engine.time().setScale(0);
    const std::size_t steps = probe.stepDt.size();
    const double scaledBefore = engine.time().now();
    runFrames(10);
    EXPECT_EQ(probe.frameDt.back(), 0.0f);
    EXPECT_EQ(probe.frameDt.size(), 13u);
    EXPECT_EQ(probe.stepDt.size(), steps);
    EXPECT_EQ(engine.time().now(), scaledBefore);
    // Real time goes on through the pause: 3 frames before it and 10 during it.
    EXPECT_NEAR(engine.time().unscaledNow(), 13.0 / 60, 1e-9);
}

// Makes one object with a recorder from its first physics step.
class StepSpawner : public Behaviour {
    SW_TYPE(StepSpawner, Behaviour)
public:
    bool spawned = false;
    void onPhysicsStep() override {
        // Later steps do nothing, so exactly one object is made however many frames run.
        if (spawned) return;
        spawned = true;
        events.push_back("spawn");
        engine().world().create("Made").addComponent<Recorder>().label = "made";
    }
};
SW_REGISTER(StepSpawner) {}

// The events that end with the suffix, in the order logged. The length check comes first because
// the subtraction would wrap around for an event shorter than the suffix.
std::vector<std::string> only(const std::string& suffix) {
    std::vector<std::string> out;
    for (const std::string& e : events)
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(e);
    return out;
}

TEST_F(FrameOrder, BehavioursMadeInAPhysicsStepStartBeforeThatFramesHooks) {
    world().create("Spawner").addComponent<StepSpawner>();
    runFrames(1);   // 1/60 s: no step yet
    events.clear();
    runFrames(1);   // one step, in which the recorder is made
    // The new behaviour gets its whole first frame at once, but its sequence isn't resumed: it
    // began waiting after this frame's physics was over, so there is no "made.seq-after-step".
    const std::vector<std::string> want{"spawn", "made.first", "made.seq-start", "made.frame", "made.delayed",
                                        "made.after"};
    std::vector<std::string> got;
    // Keeps only the spawn and what carries the new label; creation and enabling were logged as
    // "r." before the label was set.
    for (const std::string& e : events)
        if (e == "spawn" || e.rfind("made.", 0) == 0) got.push_back(e);
    EXPECT_EQ(got, want);
}

TEST_F(FrameOrder, FirstFrameHooksRunInSceneOrderNotInTheOrderOfEnabling) {
    // Enabled last to first; scene order is the other way round.
    Object& first = world().create("First");
    Object& second = world().create("Second");
    Object& inner = first.addChild("Inner");
    second.addComponent<Recorder>().label = "third";
    inner.addComponent<Recorder>().label = "second";
    first.addComponent<Recorder>().label = "first";
    events.clear();
    runFrames(1);
    // Scene order goes depth first: Inner comes before Second because its parent does, although it
    // was created after it.
    EXPECT_EQ(only(".first"), (std::vector<std::string>{"first.first", "second.first", "third.first"}));

    // So are behaviours enabled later, also when they came alive at different times.
    Object& late = world().create("Late");
    late.addComponent<Recorder>().label = "later";
    Object& early = world().create("Early");
    // Puts the newest root in front of all others, so creation order and scene order disagree.
    early.setSiblingIndex(0);
    early.addComponent<Recorder>().label = "earlier";
    events.clear();
    runFrames(1);
    EXPECT_EQ(only(".first"), (std::vector<std::string>{"earlier.first", "later.first"}));
}

} // namespace
} // namespace sw::test
