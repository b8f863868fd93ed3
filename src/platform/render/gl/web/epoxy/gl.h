#pragma once
// The browser build's stand-in for libepoxy's header: WebGL 2 is OpenGL ES 3.0, whose entry points
// emscripten links directly, so there is nothing to load at run time. The renderer's sources
// include <epoxy/gl.h> on every platform and get these declarations here.
#include <GLES3/gl3.h>
