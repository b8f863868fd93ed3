// The real game, headless on the fixed clock: the main menu and a running level, with every
// facility in the frame. Each benchmark settles the scene first, then times frames and counts the
// heap allocations they make; steady play should make none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "app/game.h"
#include "platform/core/log.h"

namespace sw {
namespace {

constexpr double kFrame = 1.0 / 60;

// A data folder of its own, so that the figures never depend on a player's saves.
std::string freshDataDir() {
    char pattern[] = "/tmp/sitework-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "/tmp";
}

void playFrames(benchmark::State& state, Options options, double settleSeconds) {
    Log::get().toNowhere();
    const std::string dataDir = freshDataDir();
    options.headless = true;
    options.dataDir = dataDir;
    {
        Game game(options, audio::AudioOutput::Silent);
        Engine& engine = game.engine();
        engine.setHeadless(true);
        if (!engine.loadSceneNow(game.firstScene())) {
            state.SkipWithError(("the scene " + game.firstScene() + " did not load").c_str());
            return;
        }
        for (double t = 0; t < settleSeconds; t += kFrame) engine.runFrame(kFrame);
        const std::string scene = engine.sceneName();
        long frames = 0;
        const long before = bench::heapAllocations();
        for (auto _ : state) {
            engine.runFrame(kFrame);
            ++frames;
        }
        state.counters["allocs_per_frame"] = static_cast<double>(bench::heapAllocations() - before) / static_cast<double>(frames);
        state.SetLabel(scene);
    }
    std::filesystem::remove_all(dataDir);
}

void MainMenuFrame(benchmark::State& state) {
    Options options;
    options.scene = "MainMenu";
    playFrames(state, options, 2.0);
}
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMicrosecond);

// Level 1 with its machine, past its loading and the briefing's first frames.
void Level1Frame(benchmark::State& state) {
    Options options;
    options.level = 1;
    playFrames(state, options, 5.0);
}
BENCHMARK(Level1Frame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sw

BENCHMARK_MAIN();
