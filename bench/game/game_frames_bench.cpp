// The real game on the fixed clock: the main menu and running levels, with every facility in the
// frame, headless and drawn (offscreen, 1280 x 720, through the same gathering a window uses).
// Each benchmark settles the scene first, then times frames and counts the heap allocations they
// make; steady play should make none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "app/game.h"
#include "platform/core/log.h"
#include "platform/input/screen.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/render/scene/render_system.h"

namespace sw {
namespace {

constexpr double kFrame = 1.0 / 60;

// A data folder of its own, so that the figures never depend on a player's saves.
std::string freshDataDir() {
    char pattern[] = "/tmp/sitework-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "/tmp";
}

// What draws the frames of a drawn run: an offscreen picture of a window's size.
struct Drawing {
    Drawing() : context(render::HeadlessGlContext::create()), target(kWidth, kHeight) {}
    static constexpr int kWidth = Screen::kDefaultWidth, kHeight = Screen::kDefaultHeight;
    std::unique_ptr<render::HeadlessGlContext> context;
    render::OffscreenTarget target;
    render::Renderer renderer;
    RenderSystem system{renderer, [this] { return target.target(); }};
};

void playFrames(benchmark::State& state, Options options, double settleSeconds, bool drawn) {
    Log::get().toNowhere();
    const std::string dataDir = freshDataDir();
    options.headless = !drawn;
    options.dataDir = dataDir;
    {
        Game game(options, audio::AudioOutput::Silent);
        Engine& engine = game.engine();
        std::unique_ptr<Drawing> drawing;
        if (drawn) {
            try {
                drawing = std::make_unique<Drawing>();
            } catch (const render::GlContextError& e) {
                state.SkipWithError(e.what());
                return;
            }
            engine.addSubsystem(drawing->system);
        }
        engine.setHeadless(!drawn);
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
        engine.world().clear();
        if (drawing) engine.removeSubsystem(drawing->system);
    }
    std::filesystem::remove_all(dataDir);
}

Options mainMenu() {
    Options options;
    options.scene = "MainMenu";
    return options;
}

// Level 1 with its machine, past its loading and the briefing's first frames.
Options level1() {
    Options options;
    options.level = 1;
    return options;
}

// Level 9, its trailer truck's grab looking each step and frame for what is under and in its way.
Options level9() {
    Options options;
    options.level = 9;
    return options;
}

void MainMenuFrame(benchmark::State& state) { playFrames(state, mainMenu(), 2.0, false); }
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMicrosecond);

void Level1Frame(benchmark::State& state) { playFrames(state, level1(), 5.0, false); }
BENCHMARK(Level1Frame)->Unit(benchmark::kMicrosecond);

void Level9Frame(benchmark::State& state) { playFrames(state, level9(), 5.0, false); }
BENCHMARK(Level9Frame)->Unit(benchmark::kMicrosecond);

void MainMenuFrameDrawn(benchmark::State& state) { playFrames(state, mainMenu(), 2.0, true); }
BENCHMARK(MainMenuFrameDrawn)->Unit(benchmark::kMillisecond);

void Level1FrameDrawn(benchmark::State& state) { playFrames(state, level1(), 5.0, true); }
BENCHMARK(Level1FrameDrawn)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sw

BENCHMARK_MAIN();
