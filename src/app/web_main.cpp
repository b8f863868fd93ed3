// sitework in the browser: the page hands over the command line (the game, or a headless run of a
// scenario named in the page's address). The game draws on the page's canvas with WebGL 2 and
// runs one engine frame per animation frame the browser gives it: the same frame order, clock and
// physics step as the desktop's window. The saves folder is on IndexedDB, loaded by the page
// before main starts (web/shell.js).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/core/log.h"
#include "platform/input/input_devices.h"
#include "platform/input/screen.h"
#include "platform/input/sdl_input_feeder.h"
#include "platform/physics/view/debug_view.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/render_system.h"
#include "platform/runner/headless_run.h"
#include "platform/runner/options.h"
#include "platform/runner/scenario_player.h"

namespace sw {
namespace {

// A frame longer than this (a tab that was in the background) counts as this long, as on the
// desktop, so the game doesn't leap.
constexpr double kLongestFrame = 0.25;

// clang-format off
EM_JS(void, sw_page_finished, (int status), {
    if (Module.swFinished) Module.swFinished(status);
});

// The length of the next frame: the real time since the last one, unless the page runs on a clock
// of its own (a test that drives the page by touch, see web/shell.js): then a fixed length, and
// only up to the frame the page allows, so that the test sets the pace whatever the browser's
// frame rate; -1 holds the game still for this animation frame.
EM_JS(double, sw_page_frame_length, (double realSeconds, double frame), {
    Module.swFrame = frame;
    if (Module.swFixedClock === undefined) return realSeconds;
    return frame < Module.swRunUntil ? Module.swFixedClock : -1;
});
// clang-format on

// Everything the page's game is made of. It lives as long as the page: the browser calls
// frame() once per animation frame and main has long returned.
struct WebRun {
    explicit WebRun(const Options& o) : options(o), game(o, audio::AudioOutput::Speakers) {}

    Options options;
    Game game;
    std::unique_ptr<ScenarioPlayer> player;
    SDL_Window* window = nullptr;
    std::unique_ptr<render::WindowGlContext> gl;
    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<RenderSystem> drawing;
    SdlInputFeeder feeder;
    PhysicsDebugView physicsView;
    std::unique_ptr<InputRecorder> recorder;
    double last = 0;
    long frameCount = 0;
    bool ended = false;

    void frame() {
        Engine& engine = game.engine();
        if (ended) return;
        if ((options.frames && frameCount >= *options.frames) || (!options.scenario.empty() && player->finished()) ||
            engine.quitRequested() || player->failed()) {
            end();
            return;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) feeder.feed(event);
        const double now = emscripten_get_now() / 1000.0;
        const double seconds = sw_page_frame_length(std::clamp(now - last, 0.0, kLongestFrame), static_cast<double>(frameCount));
        last = now;
        if (seconds < 0) return;
        if (recorder) recorder->beforeFrame(engine, seconds);
        engine.runFrame(seconds);
        if (InputDevices::get().keyPressed(SDLK_F3)) physicsView.toggle();
        ++frameCount;
    }

    void end() {
        ended = true;
        emscripten_cancel_main_loop();
        int status = 0;
        if (player->failed()) {
            std::cerr << options.scenario << ": " << player->failure() << "\n";
            status = 1;
        }
        Log::get().flush();
        sw_page_finished(status);
    }
};

std::unique_ptr<WebRun> run;

void onAnimationFrame() { run->frame(); }

int startWindowed(const Options& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::cerr << "sitework: cannot start on this page (" << SDL_GetError() << ")\n";
        return 2;
    }
    // The game comes first (its steps must be known to read a scenario).
    run = std::make_unique<WebRun>(options);
    std::optional<std::vector<ScenarioStep>> steps = scenarioSteps(options);
    if (!steps) return 2;
    run->player = std::make_unique<ScenarioPlayer>(std::move(*steps));
    render::WindowGlContext::requestAttributes();
    // Resizable: the canvas follows the page's size (the page keeps it full screen), in device
    // pixels.
    run->window = SDL_CreateWindow("Sitework", 0, 0, options.width, options.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!run->window) {
        std::cerr << "sitework: cannot draw on this page (" << SDL_GetError() << ")\n";
        return 2;
    }
    try {
        run->gl = std::make_unique<render::WindowGlContext>(run->window);
        run->renderer = std::make_unique<render::Renderer>();
        run->drawing = std::make_unique<RenderSystem>(*run->renderer, [] { return run->gl->target(); });
    } catch (const std::exception& e) {
        std::cerr << "sitework: " << e.what() << "\n";
        return 2;
    }
    run->feeder.attach(run->window);
    Engine& engine = run->game.engine();
    engine.setHeadless(false);
    engine.addSubsystem(*run->player);
    engine.addSubsystem(*run->drawing);
    run->drawing->addOverlaySource([](render::UiDrawList& overlay) {
        if (const Camera* camera = Camera::drawing())
            run->physicsView.draw(run->game.physics(), *camera, Screen::get().size(), overlay);
    });
    run->game.screenshots().useWindow([] {
        run->drawing->draw(run->game.engine());
        return render::readFramebuffer(run->gl->target());
    });
    std::optional<std::unique_ptr<InputRecorder>> recorder =
        prepareRun(engine, options, *run->player, run->game.firstScene());
    if (!recorder) return 2;
    run->recorder = std::move(*recorder);
    if (!run->player->failed() && !startFirstScene(engine, run->game.firstScene())) return 2;
    run->last = emscripten_get_now() / 1000.0;
    // 0 frames per second: the browser's animation frames. Never returns.
    emscripten_set_main_loop(onAnimationFrame, 0, true);
    return 0;
}

} // namespace
} // namespace sw

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const sw::OptionsParse parsed = sw::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "sitework: " << parsed.error << "\n";
        sw::sw_page_finished(2);
        return 2;
    }
    const sw::Options& options = parsed.options;
    if (options.headless) {
        // A scenario on the fixed clock, the same run as the desktop's --headless, all at once.
        int status = 0;
        {
            sw::Game game(options, sw::audio::AudioOutput::Silent);
            status = sw::runHeadless(game.engine(), options, game.firstScene());
        }
        sw::sw_page_finished(status);
        return status;
    }
    const int status = sw::startWindowed(options);
    sw::sw_page_finished(status);
    return status;
}
