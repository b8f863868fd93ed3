// The physics step of N behaviours (1,000 and 10,000, in machines of 4 joints each):
// - a joint as the machines write one: read its local Euler angle about z, fold it into
//   (-180, 180], test a limit of 60, and write the angle plus 0.5 degrees (one sine and cosine);
// - the same joint turning by a step worked out once (no trigonometry);
// - hooks that do next to nothing, for the cost of dispatch alone, per physics step and per frame.
// At exit it prints the process's time and peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/euler.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace sw {

constexpr float kLimit = 60;
constexpr float kIncrement = 0.5f;

class EulerJoint : public Behaviour {
    SW_TYPE(EulerJoint, Behaviour)
public:
    void onPhysicsStep() override {
        glm::vec3 e = transform().localEuler();
        // Past the limit it swings back, so that the joint keeps working for the whole run.
        e.z = foldAngle(e.z) < kLimit ? e.z + kIncrement : -kLimit;
        transform().setLocalEuler(e);
    }
};
SW_REGISTER(EulerJoint) {}

class SteppedJoint : public Behaviour {
    SW_TYPE(SteppedJoint, Behaviour)
public:
    void onPhysicsStep() override {
        static const AxisStep step(2, kIncrement);
        Transform& t = transform();
        if (foldAngle(t.localEuler().z) < kLimit) t.turnLocal(step);
        else t.setLocalEuler({0, 0, -kLimit});
    }
};
SW_REGISTER(SteppedJoint) {}

// A hook that does as good as nothing, so that what is timed is reaching it.
class Ticker : public Behaviour {
    SW_TYPE(Ticker, Behaviour)
public:
    unsigned ticks = 0;
    void onPhysicsStep() override { ++ticks; }
};
SW_REGISTER(Ticker) {}

class FrameTicker : public Behaviour {
    SW_TYPE(FrameTicker, Behaviour)
public:
    unsigned ticks = 0;
    void onFrame(float) override { ++ticks; }
};
SW_REGISTER(FrameTicker) {}

namespace {
template <class Hook>
void buildMachines(Engine& engine, int behaviours) {
    for (int m = 0; m < behaviours / 4; ++m) {
        Object* parent = &engine.world().create("Arm");
        for (int j = 0; j < 4; ++j) {
            parent = &parent->addChild("Joint");
            parent->addComponent<Hook>();
        }
    }
    engine.runFrame(1.0 / 60);   // first-frame hooks, once
}

// A frame of exactly one physics step (0.02 s), timed.
template <class Hook>
void physicsStep(benchmark::State& state) {
    Log::get().toNowhere();
    Engine engine;
    buildMachines<Hook>(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) engine.runFrame(0.02);
    state.counters["behaviours"] = static_cast<double>(engine.world().behaviourCount());
}
} // namespace

static void JointStepByEuler(benchmark::State& state) { physicsStep<EulerJoint>(state); }
BENCHMARK(JointStepByEuler)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void JointStepByAxisStep(benchmark::State& state) { physicsStep<SteppedJoint>(state); }
BENCHMARK(JointStepByAxisStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void DispatchPerPhysicsStep(benchmark::State& state) { physicsStep<Ticker>(state); }
BENCHMARK(DispatchPerPhysicsStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame with no physics step (time scale 0; per-frame hooks still run).
static void DispatchPerFrame(benchmark::State& state) {
    Log::get().toNowhere();
    Engine engine;
    buildMachines<FrameTicker>(engine, static_cast<int>(state.range(0)));
    engine.time().setScale(0);
    for (auto _ : state) engine.runFrame(1.0 / 60);
}
BENCHMARK(DispatchPerFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace sw

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("process: %.2f s user, %.2f s system, peak memory %ld MiB\n",
                static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) / 1e6,
                static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) / 1e6,
                usage.ru_maxrss / 1024);
    return 0;
}
