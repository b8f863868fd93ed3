// Hook dispatch: 10,000 behaviours, each a stepped joint (read the local Euler z, fold it into
// (-180, 180], test a limit of 60, add 0.5 degrees), through a physics step and through a frame;
// and the heap allocations of a frame once a scene runs. At exit it prints the process's time and
// peak memory.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include <sys/resource.h>

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/euler.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace sw {

class SteppedJoint : public Behaviour {
    SW_TYPE(SteppedJoint, Behaviour)
public:
    float limit = 60;
    float increment = 0.5f;
    void turn() {
        glm::vec3 e = transform().localEuler();
        const float folded = foldAngle(e.z);
        if (folded < limit) {
            e.z += increment;
        } else {
            e.z = -limit;   // swing back so the joint keeps working for the whole run
        }
        transform().setLocalEuler(e);
    }
    void onPhysicsStep() override { turn(); }
};
SW_REGISTER(SteppedJoint) {}

class SteppedJointPerFrame : public SteppedJoint {
    SW_TYPE(SteppedJointPerFrame, SteppedJoint)
public:
    void onPhysicsStep() override {}
    void onFrame(float) override { turn(); }
};
SW_REGISTER(SteppedJointPerFrame) {}

namespace {
constexpr int kBehaviours = 10000;

template <class Joint>
void buildScene(Engine& engine) {
    // Machines of a few joints each, as the levels have them: 2,500 arms of 4 joints.
    for (int m = 0; m < kBehaviours / 4; ++m) {
        Object* parent = &engine.world().create("Arm");
        for (int j = 0; j < 4; ++j) {
            parent = &parent->addChild("Joint");
            parent->addComponent<Joint>();
        }
    }
    engine.runFrame(1.0 / 60);   // first-frame hooks, once
}
} // namespace

static void PhysicsStepOf10000Joints(benchmark::State& state) {
    Log::get().toNowhere();
    Engine engine;
    buildScene<SteppedJoint>(engine);
    // A frame of exactly one step: 0.02 s.
    for (auto _ : state) engine.runFrame(0.02);
    state.counters["behaviours"] = static_cast<double>(engine.world().behaviourCount());
}
BENCHMARK(PhysicsStepOf10000Joints)->Unit(benchmark::kMicrosecond);

static void FrameOf10000Joints(benchmark::State& state) {
    Log::get().toNowhere();
    Engine engine;
    buildScene<SteppedJointPerFrame>(engine);
    // A frame with no physics step: the time scale is 0, per-frame hooks still run.
    engine.time().setScale(0);
    for (auto _ : state) engine.runFrame(1.0 / 60);
}
BENCHMARK(FrameOf10000Joints)->Unit(benchmark::kMicrosecond);

static void HeapAllocationsPerSteadyFrame(benchmark::State& state) {
    Log::get().toNowhere();
    Engine engine;
    buildScene<SteppedJoint>(engine);
    for (int i = 0; i < 10; ++i) engine.runFrame(1.0 / 60);   // warm
    long frames = 0;
    const long before = bench::heapAllocations();
    for (auto _ : state) {
        engine.runFrame(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(bench::heapAllocations() - before) / static_cast<double>(frames);
}
BENCHMARK(HeapAllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond);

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
