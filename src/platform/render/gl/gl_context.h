#pragma once
// OpenGL 3.3 core contexts: a headless one through EGL (for tests, benchmarks and CI with no
// display; Mesa's software rasteriser works) and one on an SDL window for the app.
#include "platform/render/render_target.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace sw::render {

class GlContextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A context with no window. Draw into an OffscreenTarget. Tries Mesa's surfaceless platform, then
// EGL devices, then the default display; the error names why each attempt failed.
class HeadlessGlContext {
public:
    static std::unique_ptr<HeadlessGlContext> create(); // throws GlContextError
    ~HeadlessGlContext();
    HeadlessGlContext(const HeadlessGlContext&) = delete;
    HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

    void makeCurrent();
    // Waits until every command sent so far has been carried out (for timing).
    void finish();
    // Which driver and which EGL platform, for logs and benchmark reports.
    const std::string& description() const { return description_; }

    struct Handles;

private:
    explicit HeadlessGlContext(std::unique_ptr<Handles> handles, std::string description);
    std::unique_ptr<Handles> handles_;
    std::string description_;
};

// A context on an SDL window the app created with SDL_WINDOW_OPENGL.
class WindowGlContext {
public:
    // Call before SDL_CreateWindow: asks for a 3.3 core, double-buffered, depth-buffered context.
    static void requestAttributes();
    explicit WindowGlContext(SDL_Window* window); // throws GlContextError
    ~WindowGlContext();
    WindowGlContext(const WindowGlContext&) = delete;
    WindowGlContext& operator=(const WindowGlContext&) = delete;

    void makeCurrent();
    void swapBuffers();
    // Waits until every command sent so far has been carried out (for timing).
    void finish();
    // The window's default framebuffer at its current drawable size.
    RenderTarget target() const;

private:
    SDL_Window* window_;
    void* context_; // SDL_GLContext
};

} // namespace sw::render
