// The app's context, on a window the app owns.
#include "platform/render/gl/gl_context.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace sw::render {

namespace {
#ifdef __EMSCRIPTEN__
// WebGL 2, which is OpenGL ES 3.0.
constexpr int kMajor = 3;
constexpr int kMinor = 0;
constexpr int kProfile = SDL_GL_CONTEXT_PROFILE_ES;
constexpr const char* kContextName = "WebGL 2 (OpenGL ES 3.0)";
#else
constexpr int kMajor = 3;
constexpr int kMinor = 3;
constexpr int kProfile = SDL_GL_CONTEXT_PROFILE_CORE;
constexpr const char* kContextName = "OpenGL 3.3 core";
#endif
} // namespace

// Sets SDL's global attributes, which are read when the window and later its context are made, so
// calls after that change nothing for them. The 24 depth bits are a minimum, not an exact size.
void WindowGlContext::requestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kProfile);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

WindowGlContext::WindowGlContext(SDL_Window* window) : window_(window), context_(nullptr) {
    if (window_ == nullptr) {
        throw GlContextError("cannot create an OpenGL context: no window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        throw GlContextError(std::string("cannot create an ") + kContextName + " context on the window: " +
                             SDL_GetError());
    }
#ifndef __EMSCRIPTEN__
    // epoxy reports the version as ten times the major plus the minor, so 3.3 gives 33 and 4.1
    // gives 41. It asks the current context, and SDL_GL_CreateContext has just made this one
    // current.
    if (epoxy_gl_version() < 33) {
        const int version = epoxy_gl_version();
        // A constructor that throws gets no destructor call, so the context is deleted by hand
        // here. The version was read first because the query needs a live context.
        SDL_GL_DeleteContext(context_);
        throw GlContextError("the window's OpenGL is version " + std::to_string(version) +
                             ", 33 is needed");
    }
#endif
    SDL_GL_SetSwapInterval(1); // vsync where the driver allows; ignored otherwise
}

WindowGlContext::~WindowGlContext() {
    SDL_GL_DeleteContext(context_);
}

void WindowGlContext::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void WindowGlContext::swapBuffers() {
    SDL_GL_SwapWindow(window_);
}

void WindowGlContext::finish() {
    glFinish();
}

RenderTarget WindowGlContext::target() const {
    int width = 0;
    int height = 0;
    // Drawable size is in pixels, which on high-DPI displays can exceed the window's size.
    // Framebuffer 0 is the window's own.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {0, width, height};
}

} // namespace sw::render
