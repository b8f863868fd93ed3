// The app's context, on a window the app owns.
#include "platform/render/gl/gl_context.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace sw::render {

void WindowGlContext::requestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

WindowGlContext::WindowGlContext(SDL_Window* window) : window_(window), context_(nullptr) {
    if (window_ == nullptr) {
        throw GlContextError("cannot create an OpenGL context: no window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        throw GlContextError(std::string("cannot create an OpenGL 3.3 core context on the window: ") +
                             SDL_GetError());
    }
    if (epoxy_gl_version() < 33) {
        const int version = epoxy_gl_version();
        SDL_GL_DeleteContext(context_);
        throw GlContextError("the window's OpenGL is version " + std::to_string(version) +
                             ", 33 is needed");
    }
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
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {0, width, height};
}

} // namespace sw::render
