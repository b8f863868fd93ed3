// Pins the order of the frame: which hooks, calls and stages run in which phase.
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

std::vector<std::string> events;

class Recorder : public Behaviour {
    SW_TYPE(Recorder, Behaviour)
public:
    std::string label = "r";
    void onCreate() override { events.push_back(label + ".create"); }
    void onEnable() override { events.push_back(label + ".enable"); }
    void onFirstFrame() override {
        events.push_back(label + ".first");
        invoke("ping", 0.0f);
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
        co_await wait::nextFrame();
        events.push_back(label + ".seq-next-frame");
    }
};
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
    EXPECT_EQ(events, (std::vector<std::string>{
                          "input", "a.first", "a.seq-start", "b.first", "b.seq-start",
                          "a.frame", "b.frame", "a.delayed", "b.delayed", "tweens", "animation",
                          "a.after", "b.after"}));
    events.clear();
    // Frame 2: one step is due; the sequences waiting for it resume after the contacts.
    runFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "input", "a.step", "b.step", "simulate", "contacts", "a.seq-after-step",
                          "b.seq-after-step", "a.frame", "b.frame", "tweens", "animation", "a.after",
                          "b.after"}));
    events.clear();
    engine.setHeadless(false);
    runFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "input", "a.step", "b.step", "simulate", "contacts", "a.frame", "b.frame",
                          "a.seq-next-frame", "b.seq-next-frame", "tweens", "animation", "a.after",
                          "b.after", "render"}));
    engine.removeSubsystem(stages);
}

TEST_F(FrameOrder, PhysicsStepsFollowScaledTimeAndAreCapped) {
    struct Counter : Subsystem {
        int steps = 0;
        void simulatePhysics(Engine&, float) override { ++steps; }
    } counter;
    engine.addSubsystem(counter);
    struct Case { double frame; double scale; int frames; int steps; };
    for (const Case& c : {Case{1.0 / 60, 1, 60, 50}, Case{1.0 / 30, 1, 30, 50}, Case{1.0 / 60, 0.5, 60, 25},
                          Case{1.0 / 60, 0, 60, 0}, Case{1.0, 1, 1, 8}}) {
        counter.steps = 0;
        engine.time().setScale(c.scale);
        runFrames(c.frames, c.frame);
        EXPECT_EQ(counter.steps, c.steps) << "frame " << c.frame << " scale " << c.scale;
    }
    engine.removeSubsystem(counter);
}

class TimeProbe : public Behaviour {
    SW_TYPE(TimeProbe, Behaviour)
public:
    std::vector<float> frameDt, stepDt;
    void onFrame(float dt) override { frameDt.push_back(dt); }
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
    EXPECT_NEAR(engine.time().unscaledNow(), 13.0 / 60, 1e-9);
}

} // namespace
} // namespace sw::test
