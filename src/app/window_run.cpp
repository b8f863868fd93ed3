#include "app/window_run.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/game.h"
#include "platform/core/log.h"
#include "platform/input/input_devices.h"
#include "platform/input/screen.h"
#include "platform/input/sdl_input_feeder.h"
#include "platform/physics/view/debug_view.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/render/scene/frame_time_readout.h"
#include "platform/render/world_scale_governor.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/render_system.h"
#include "platform/render/screenshot.h"
#include "platform/runner/headless_run.h"
#include "platform/runner/scenario_player.h"

namespace sw {

namespace {
// A frame longer than this (a stall, a debugger) counts as this long, so the game doesn't leap.
constexpr double kLongestFrame = 0.25;

// A variable that is set but empty counts as no display. This is asked before SDL starts, so the
// message can name the variables.
bool displayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Takes the lowest free number: with sitework-1.png and sitework-3.png in the folder, the next is
// sitework-2.png. A folder that can't be made throws, which ends the run through the handler in
// runWindowed.
std::filesystem::path screenshotPath(const Options& options) {
    const std::filesystem::path dir = screenshotDirectory(options);
    std::filesystem::create_directories(dir);
    for (int n = 1;; ++n) {
        std::filesystem::path p = dir / ("sitework-" + std::to_string(n) + ".png");
        if (!std::filesystem::exists(p)) return p;
    }
}

// The state is read from the window itself, so the first F11 is right after a start in full screen
// too.
void toggleFullscreen(SDL_Window* window) {
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// SDL_Quit runs even after a failed SDL_Init, which SDL allows. The session is declared before the
// game in runWindowed, so it is destroyed after it.
struct SdlSession {
    bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0;
    ~SdlSession() { SDL_Quit(); }
};
} // namespace

int runWindowed(const Options& options) {
    if (!displayAvailable()) {
        std::cerr << "sitework: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "run it with --headless (see --help)\n";
        return 2;
    }
    SdlSession sdl;
    if (!sdl.ok) {
        std::cerr << "sitework: cannot open a window (" << SDL_GetError() << "); run it with --headless\n";
        return 2;
    }
    // The game comes first (its steps must be known to read a scenario), the window after it.
    Game game(options, audio::AudioOutput::Speakers);
    // A scenario plays in the window too, on the real clock: for demonstrations and bug reports.
    std::optional<std::vector<ScenarioStep>> steps = scenarioSteps(options);
    if (!steps) return 2;
    render::WindowGlContext::requestAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Sitework", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        std::cerr << "sitework: cannot open a window (" << SDL_GetError() << "); run it with --headless\n";
        return 2;
    }

    int status = 0;
    try {
        render::WindowGlContext gl(window);
        // Vsync: adaptive when the driver has it, else plain.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
        render::Renderer renderer;
        RenderSystem drawing(renderer, [&gl] { return gl.target(); });
        SdlInputFeeder feeder;
        feeder.attach(window);

        Engine& engine = game.engine();
        engine.setHeadless(false);
        ScenarioPlayer player(std::move(*steps));
        engine.addSubsystem(player);
        engine.addSubsystem(drawing);
        PhysicsDebugView physicsView;
        FrameTimeReadout frameTimes;
        render::WorldScaleGovernor worldScale;
        drawing.addOverlaySource([&](render::UiDrawList& overlay) {
            if (const Camera* camera = Camera::drawing()) physicsView.draw(game.physics(), *camera, Screen::get().size(), overlay);
            frameTimes.draw(Screen::get().size(), overlay);
        });
        game.screenshots().useWindow([&] {
            drawing.draw(engine);
            return render::readFramebuffer(gl.target());
        });
        std::optional<std::unique_ptr<InputRecorder>> recorder = prepareRun(engine, options, player, game.firstScene());
        if (!recorder) status = 2;
        else if (!player.failed() && !startFirstScene(engine, game.firstScene())) status = 2;

        auto last = std::chrono::steady_clock::now();
        bool running = status == 0 && !player.failed();
        for (long frame = 0; running && !engine.quitRequested(); ++frame) {
            if (options.frames && frame >= *options.frames) break;
            if (!options.scenario.empty() && player.finished()) break;
            bool screenshot = false;
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) running = false;
                if (event.type == SDL_KEYDOWN && !event.key.repeat) {
                    if (event.key.keysym.sym == SDLK_F11) toggleFullscreen(window);
                    if (event.key.keysym.sym == SDLK_F12) screenshot = true;
                }
                feeder.feed(event);
            }
            const auto now = std::chrono::steady_clock::now();
            const double seconds = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
            last = now;
            if (*recorder) (*recorder)->beforeFrame(engine, seconds);
            engine.runFrame(seconds);
            // F3 from the keyboard or a scenario's key step: the physics debug view; F2: the
            // frame-time read-out. A tap shorter than a frame counts.
            if (InputDevices::get().keyPressed(SDLK_F3)) physicsView.toggle();
            if (InputDevices::get().keyPressed(SDLK_F2)) frameTimes.toggle();
            if (screenshot) {
                const std::filesystem::path path = screenshotPath(options);
                render::writePng(path.string(), render::readFramebuffer(gl.target()));
                note("Screenshot saved to " + path.string());
            }
            // Busy until the picture is drawn: waiting for it here, rather than in the swap, keeps
            // the wait for the screen out of the figure. A software rasteriser draws in the swap
            // anyway, so the wait costs nothing there.
            gl.finish();
            const double busy = std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
            frameTimes.addFrame(seconds, busy, renderer.worldScale());
            worldScale.addFrame(busy);
            renderer.setWorldScale(worldScale.scale());
            gl.swapBuffers();
        }
        game.screenshots().useWindow(nullptr);
        engine.removeSubsystem(drawing);
        engine.removeSubsystem(player);
        if (recorder && *recorder) {
            (*recorder)->finish(engine);
            if (!(*recorder)->ok()) std::cerr << "sitework: " << (*recorder)->error() << "\n";
        }
        if (player.failed()) {
            std::cerr << options.scenario << ": " << player.failure() << "\n";
            status = 1;
        }
        // The scene goes while the renderer's context is still there.
        engine.world().clear();
    } catch (const std::exception& e) {
        std::cerr << "sitework: " << e.what() << "\n";
        status = 2;
    }
    SDL_DestroyWindow(window);
    return status;
}

} // namespace sw
