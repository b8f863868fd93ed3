// Frame times of the real game in every level at its busiest moment, drawn offscreen at 1280x720
// on whatever EGL gives a headless run (Mesa's software rasteriser on CI). Each level's own
// scenario plays it up to that moment, as a player would; then the game keeps running and every
// frame is both played and drawn. A level is one row of the table below. The triangles, draw
// calls, instances and particles printed are the last frame's (triangles include the shadow map).
//
//   bench_level_frames [--frames N] [--level N] [--shadow-map N] [--world-scale S] [--scan SECONDS]
//                      [--png-dir DIR]
//
// --scan draws one frame every SECONDS of the chosen levels' whole scenarios instead, printing
// what each drew: that is how the moments in the table were found. --png-dir keeps the picture of
// each moment (and of each one scanned). --world-scale draws the 3D world at that share of the
// width and height (the UI stays at full size).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "frame_timing.h"
#include "app/game.h"
#include "platform/core/log.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/render/scene/render_system.h"
#include "platform/render/screenshot.h"
#include "platform/runner/headless_run.h"
#include "platform/runner/scenario_player.h"
#include "platform/services/app_service.h"
#include "platform/services/url_opener.h"

namespace sw {
namespace {

// The moments of each level with the most on screen (found with --scan): its machines at work
// with the most parts and loads out, and where a level's movie draws more than its play, that too.
// Levels 4 and 7 end soon after theirs: their moments leave the 110 frames of a 100-frame row
// (under two seconds) before the level-complete panel.
struct LevelMoment {
    int level;
    const char* scenario;   // under tests/scenarios/
    double at;              // seconds into the scenario
    const char* what;
};

constexpr LevelMoment kMoments[] = {
    {1, "level-1.scn", 45, "the opening talk on the site"},
    {1, "level-1.scn", 80, "the crane carrying a roof load to the house"},
    {2, "level-2.scn", 47, "the excavator digging while the crane swings"},
    {3, "level-3.scn", 49, "the concrete pouring into the form"},
    {4, "level-4.scn", 35, "the old building coming down"},
    {5, "level-5.scn", 58, "the roller on the new road"},
    {6, "level-6.scn", 50, "the brick wall nearly built"},
    {7, "level-7.scn", 32, "the water running through the pipes"},
    {8, "level-8.scn", 27, "the old wall's cells, the roller at work"},
    {9, "level-9.scn", 37, "the loading arm with the crates"},
    {10, "level-10.scn", 105, "the bulldozer in the finished site"},
    {10, "level-10.scn", 165, "the closing movie"},
};

constexpr double kFrame = 1.0 / 60;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct BenchOptions {
    int frames = 300;
    std::optional<int> level;
    int shadowMap = render::RendererSettings{}.shadowMapSize;
    float worldScale = render::RendererSettings{}.worldScale;
    double scanEvery = 0;   // 0: measure the table's moments
    std::string pngDir;
};

bool parse(int argc, char** argv, BenchOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            o.frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--level" && hasValue) {
            o.level = std::atoi(argv[++i]);
        } else if (arg == "--shadow-map" && hasValue) {
            o.shadowMap = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--world-scale" && hasValue) {
            o.worldScale = static_cast<float>(std::atof(argv[++i]));
            if (!(o.worldScale > 0 && o.worldScale <= 1)) return false;
        } else if (arg == "--scan" && hasValue) {
            o.scanEvery = std::atof(argv[++i]);
            if (o.scanEvery <= 0) return false;
        } else if (arg == "--png-dir" && hasValue) {
            o.pngDir = argv[++i];
        } else {
            std::fprintf(stderr, "unknown or incomplete option '%s'\n", arg.c_str());
            return false;
        }
    }
    return true;
}


double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A data folder of its own, so that the figures never depend on a player's saves.
std::string freshDataDir() {
    char pattern[] = "/tmp/sitework-level-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "/tmp";
}

// One level's run: the game on its scenario, and a renderer of its own drawing into the shared
// offscreen target.
class LevelRun {
public:
    LevelRun(const LevelMoment& moment, const BenchOptions& o, render::HeadlessGlContext& context, render::OffscreenTarget& target)
        : moment_(moment), dataDir_(freshDataDir()), context_(context), game_(options(moment, dataDir_), audio::AudioOutput::Silent),
          renderer_(settings(o)), system_(renderer_, [&target] { return target.target(); }) {}
    ~LevelRun() {
        if (player_) game_.engine().removeSubsystem(*player_);
        std::filesystem::remove_all(dataDir_);
    }

    // The level started the way its scenario starts it; the error text, or "".
    std::string start() {
        Engine& engine = game_.engine();
        Options opts = options(moment_, dataDir_);
        std::optional<std::vector<ScenarioStep>> steps = scenarioSteps(opts);
        if (!steps) return "the scenario " + opts.scenario + " does not parse";
        // Pictures taken by the scenario would cost frames of their own and write files.
        std::erase_if(*steps, [](const ScenarioStep& step) { return step.kind == "screenshot"; });
        engine.setHeadless(true);
        AppService::get().setUrlOpener(recordUrl);
        player_ = std::make_unique<ScenarioPlayer>(std::move(*steps));
        if (!prepareRun(engine, opts, *player_, game_.firstScene())) return "the run could not be prepared";
        if (player_->failed()) return player_->failure();
        if (!startFirstScene(engine, game_.firstScene())) return "the first scene did not load";
        engine.addSubsystem(*player_);
        return "";
    }

    // Plays on to `seconds` into the scenario; the error text, or "".
    std::string playTo(double seconds) {
        while (played_ + kFrame / 2 < seconds) {
            game_.engine().runFrame(kFrame);
            played_ += kFrame;
            if (player_->failed()) return player_->failure();
        }
        return "";
    }

    double played() const { return played_; }
    bool scenarioOver() const { return player_->finished(); }

    // One frame played; its length in ms.
    double playFrame() {
        const auto start = std::chrono::steady_clock::now();
        game_.engine().runFrame(kFrame);
        played_ += kFrame;
        return msSince(start);
    }
    // The current state drawn, and waited for; its length in ms.
    double drawFrame() {
        context_.makeCurrent();
        const auto start = std::chrono::steady_clock::now();
        system_.draw(game_.engine());
        context_.finish();
        return msSince(start);
    }
    const render::RenderStats& stats() const { return renderer_.lastStats(); }

private:
    static render::RendererSettings settings(const BenchOptions& o) {
        render::RendererSettings s;
        s.shadowMapSize = o.shadowMap;
        s.worldScale = o.worldScale;
        return s;
    }
    static Options options(const LevelMoment& moment, const std::string& dataDir) {
        Options o;
        o.headless = true;
        o.dataDir = dataDir;
        o.scenario = std::string(SW_SCENARIOS_DIR) + "/" + moment.scenario;
        return o;
    }

    const LevelMoment& moment_;
    std::string dataDir_;
    render::HeadlessGlContext& context_;
    Game game_;
    render::Renderer renderer_;
    RenderSystem system_;
    std::unique_ptr<ScenarioPlayer> player_;
    double played_ = 0;
};

void savePicture(const BenchOptions& o, render::OffscreenTarget& target, const std::string& name) {
    if (o.pngDir.empty()) return;
    std::filesystem::create_directories(o.pngDir);
    render::writePng((std::filesystem::path(o.pngDir) / name).string(), target.readPixels());
}

int scan(const LevelMoment& moment, const BenchOptions& o, render::HeadlessGlContext& context, render::OffscreenTarget& target) {
    LevelRun run(moment, o, context, target);
    if (const std::string error = run.start(); !error.empty()) {
        std::fprintf(stderr, "level %d: %s\n", moment.level, error.c_str());
        return 1;
    }
    std::printf("level %d (%s)\n%8s %9s %10s %10s %9s %9s\n", moment.level, moment.scenario, "at s", "draw ms", "triangles",
                "draw calls", "instances", "particles");
    for (double at = o.scanEvery; !run.scenarioOver(); at += o.scanEvery) {
        if (const std::string error = run.playTo(at); !error.empty()) {
            std::fprintf(stderr, "level %d: %s\n", moment.level, error.c_str());
            return 1;
        }
        const double ms = run.drawFrame();
        const render::RenderStats& s = run.stats();
        std::printf("%8.1f %9.2f %10zu %10zu %9zu %9zu\n", run.played(), ms, s.triangles, s.drawCalls, s.instances, s.particles);
        savePicture(o, target, "level-" + std::to_string(moment.level) + "-at-" + std::to_string(static_cast<int>(at)) + ".png");
    }
    return 0;
}

struct Figures {
    double frameMean, frameP95, playMean, drawMean, drawP95, cpuPerFrame;
    render::RenderStats stats;
    std::size_t stillShadowMaps, movingShadowMaps; // over all the frames measured
};

int measure(const LevelMoment& moment, const BenchOptions& o, render::HeadlessGlContext& context, render::OffscreenTarget& target,
            Figures& figures) {
    LevelRun run(moment, o, context, target);
    std::string error = run.start();
    if (error.empty()) error = run.playTo(moment.at);
    if (!error.empty()) {
        std::fprintf(stderr, "level %d: %s\n", moment.level, error.c_str());
        return 1;
    }
    // The first frames upload the level's meshes and textures; they are no part of steady play.
    for (int i = 0; i < 10; ++i) {
        run.playFrame();
        run.drawFrame();
    }
    std::vector<double> frame, play, draw;
    std::size_t stillMaps = 0, movingMaps = 0;
    const double cpuAtStart = bench::processCpuMs();
    for (int i = 0; i < o.frames; ++i) {
        play.push_back(run.playFrame());
        draw.push_back(run.drawFrame());
        frame.push_back(play.back() + draw.back());
        stillMaps += run.stats().stillShadowMaps;
        movingMaps += run.stats().movingShadowMaps;
    }
    figures = {mean(frame), bench::percentile(frame, 0.95), mean(play), mean(draw), bench::percentile(draw, 0.95),
               (bench::processCpuMs() - cpuAtStart) / o.frames, run.stats(), stillMaps, movingMaps};
    savePicture(o, target, "level-" + std::to_string(moment.level) + "-at-" + std::to_string(static_cast<int>(moment.at)) + ".png");
    return 0;
}

// One row in the process it was forked into, with an OpenGL context of its own: the game keeps a
// few flags for the whole life of the program (as a player's one launch), so a level played
// twice in one process would not start as it does on a launch.
int runRow(const LevelMoment& moment, const BenchOptions& o, bool sayRenderer) {
    auto context = render::HeadlessGlContext::create();
    render::OffscreenTarget target(kWidth, kHeight);
    if (sayRenderer) {
        std::printf("renderer: %s\n", context->description().c_str());
        if (o.scanEvery <= 0) {
            std::printf("%dx%d, world at %.2f, shadow map %d, %d frames per level, each played and drawn; ms per frame\n",
                        kWidth, kHeight, o.worldScale, o.shadowMap, o.frames);
            std::printf("shadows: how many of the frames drew the map of what stands still, and the one of what moves\n");
            std::printf("%5s %6s | %8s %8s %6s | %7s | %7s %7s | %8s | %9s %6s %5s %6s | %5s %6s  %s\n", "level", "at s", "mean", "p95",
                        "fps", "play", "draw", "p95", "cpu", "triangles", "calls", "inst", "parts", "still", "moving", "moment");
        }
    }
    if (o.scanEvery > 0) return scan(moment, o, *context, target);
    Figures f{};
    if (measure(moment, o, *context, target, f) != 0) return 1;
    std::printf("%5d %6.1f | %8.2f %8.2f %6.1f | %7.2f | %7.2f %7.2f | %8.1f | %9zu %6zu %5zu %6zu | %5zu %6zu  %s\n", moment.level,
                moment.at, f.frameMean, f.frameP95, 1000.0 / f.frameMean, f.playMean, f.drawMean, f.drawP95, f.cpuPerFrame,
                f.stats.triangles, f.stats.drawCalls, f.stats.instances, f.stats.particles, f.stillShadowMaps, f.movingShadowMaps,
                moment.what);
    return 0;
}

int runAll(const BenchOptions& o) {
    int status = 0;
    bool first = true;
    for (const LevelMoment& moment : kMoments) {
        if (o.level && *o.level != moment.level) continue;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) {
            int rowStatus = 1;
            try {
                rowStatus = runRow(moment, o, first);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "level %d: %s\n", moment.level, e.what());
            }
            std::fflush(stdout);
            std::_Exit(rowStatus);
        }
        int childStatus = 0;
        waitpid(child, &childStatus, 0);
        if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0) status = 1;
        first = false;
    }
    return status;
}

} // namespace
} // namespace sw

int main(int argc, char** argv) {
    sw::BenchOptions o;
    if (!sw::parse(argc, argv, o)) return 2;
    sw::Log::get().toNowhere();
    return sw::runAll(o);
}
