// Position tweens at scale: 1,000 and 10,000 objects, each moving between two points and started
// again from its own completion call, so that every frame some tweens end and new ones begin.
// Reports the time of a frame and the heap allocations per tween started once the pool is warm,
// for the three kinds of completion call: a small lambda, a method of a behaviour, and a
// std::function holding a large capture (which the standard library puts on the heap).
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace sw {

class Shuttle : public Behaviour {
    SW_TYPE(Shuttle, Behaviour)
public:
    long* restarts = nullptr;
    float duration = 1;
    bool out = false;
    void shuttle() {
        ++*restarts;
        out = !out;
        tween::move(transform(), out ? glm::vec3(4, 1, 0) : glm::vec3(0), duration).onComplete(*this, &Shuttle::shuttle);
    }
};
SW_REGISTER(Shuttle) {}

namespace {

enum class CompletionKind { Lambda, Method, LargeStdFunction };

struct Scene {
    Engine engine;
    TweenSystem tweens;
    std::vector<Object*> objects;
    std::vector<float> durations;
    long restarts = 0;

    explicit Scene(int count, CompletionKind kind) {
        Log::get().toNowhere();
        engine.addSubsystem(tweens);
        for (int i = 0; i < count; ++i) {
            Object& o = engine.world().create("Shuttle");
            o.transform().setPosition({0, 0, static_cast<float>(i)});
            objects.push_back(&o);
            // Durations from 0.5 s to 1 s, so completions spread over the frames.
            durations.push_back(0.5f + static_cast<float>(i % 31) / 60.0f);
            if (kind == CompletionKind::Method) {
                Shuttle& s = o.addComponent<Shuttle>();
                s.restarts = &restarts;
                s.duration = durations.back();
                s.shuttle();
            } else {
                restart(static_cast<std::size_t>(i), kind);
            }
        }
    }
    ~Scene() { engine.removeSubsystem(tweens); }

    void restart(std::size_t i, CompletionKind kind) {
        ++restarts;
        Transform& t = objects[i]->transform();
        const glm::vec3 target = t.position().x > 2 ? glm::vec3(0, 0, t.position().z) : glm::vec3(4, 1, t.position().z);
        Tween tw = tween::move(t, target, durations[i]);
        if (kind == CompletionKind::Lambda) {
            tw.onComplete([this, i] { restart(i, CompletionKind::Lambda); });
        } else {
            struct Padding { double values[8]; };   // a capture too big for std::function's own buffer
            tw.onComplete(std::function<void()>([this, i, pad = Padding{}] {
                benchmark::DoNotOptimize(pad);
                restart(i, CompletionKind::LargeStdFunction);
            }));
        }
    }
};

void runTweens(benchmark::State& state, CompletionKind kind) {
    Scene scene(static_cast<int>(state.range(0)), kind);
    for (int i = 0; i < 180; ++i) scene.engine.runFrame(1.0 / 60.0);   // warm: the pool has its size

    const long allocationsBefore = bench::heapAllocations();
    const long restartsBefore = scene.restarts;
    for (auto _ : state) scene.engine.runFrame(1.0 / 60.0);
    const long started = scene.restarts - restartsBefore;
    const long allocated = bench::heapAllocations() - allocationsBefore;

    state.counters["tweens"] = static_cast<double>(scene.tweens.activeCount());
    state.counters["starts/frame"] = static_cast<double>(started) / static_cast<double>(state.iterations());
    state.counters["allocs/start"] = started ? static_cast<double>(allocated) / static_cast<double>(started) : 0.0;
}

void BM_TweenFrame_LambdaCompletion(benchmark::State& state) { runTweens(state, CompletionKind::Lambda); }
void BM_TweenFrame_MethodCompletion(benchmark::State& state) { runTweens(state, CompletionKind::Method); }
void BM_TweenFrame_LargeStdFunctionCompletion(benchmark::State& state) {
    runTweens(state, CompletionKind::LargeStdFunction);
}

// The same world without tweens: what the rest of the frame costs.
void BM_FrameWithoutTweens(benchmark::State& state) {
    Engine engine;
    Log::get().toNowhere();
    for (int i = 0; i < state.range(0); ++i) engine.world().create("Shuttle");
    for (auto _ : state) engine.runFrame(1.0 / 60.0);
}

BENCHMARK(BM_FrameWithoutTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFrame_LambdaCompletion)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFrame_MethodCompletion)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFrame_LargeStdFunctionCompletion)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sw

BENCHMARK_MAIN();
