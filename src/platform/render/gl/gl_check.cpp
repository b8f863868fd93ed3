/*
 * Reads one pending OpenGL error and, if there is one, prints its code with the caller's label and
 * aborts.
 */
#include "platform/render/gl/gl_check.h"

#ifndef NDEBUG
#include <cstdio>
#include <cstdlib>

#include <epoxy/gl.h>

namespace sw::render {

void checkGl(const char* where) {
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        std::fprintf(stderr, "OpenGL error 0x%04x after %s\n", error, where);
        std::abort();
    }
}

} // namespace sw::render
#endif
