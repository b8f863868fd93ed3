// Opens a window and draws the showcase site until the window is closed (or Escape).
#include "showcase_scene.h"
#include "platform/render/gl/gl_context.h"

#include <cstdio>

#include <SDL.h>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    // Must come before SDL_CreateWindow, since SDL applies the GL attributes when it creates the
    // window.
    sw::render::WindowGlContext::requestAttributes();
    SDL_Window* window = SDL_CreateWindow("Sitework renderer demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    int status = 0;
    // The scene, renderer and context live inside this block, so they are gone before the window
    // is destroyed below, also when an exception ends the loop.
    try {
        sw::render::WindowGlContext context(window);
        sw::render::Renderer renderer;
        sw::render::ShowcaseScene scene(renderer, {});
        const Uint64 start = SDL_GetPerformanceCounter();
        for (bool running = true; running;) {
            SDL_Event event;
            // Empties the event queue before each frame. Once running is false, no later event in
            // the queue can set it back; the current frame is still drawn before the loop ends.
            while (SDL_PollEvent(&event)) {
                const bool escape = event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE;
                running = running && event.type != SDL_QUIT && !escape;
            }
            // The ticks are subtracted as integers before the conversion to float, which would
            // lose precision on a large raw counter value.
            const auto seconds = static_cast<float>(SDL_GetPerformanceCounter() - start) /
                                 static_cast<float>(SDL_GetPerformanceFrequency());
            // Asked for again each frame because the window can be resized, and on a high-DPI
            // display its pixel size can differ from 1280x720.
            const sw::render::RenderTarget target = context.target();
            renderer.render(scene.frame(seconds, target.width, target.height), target);
            context.swapBuffers();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        status = 1;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
