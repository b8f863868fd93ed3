#include "platform/render/passes/shaders.h"

namespace sw::render::shaders {

// The one place the two GL dialects differ in shader text: desktop GL 3.3 core, or OpenGL ES 3.0
// (WebGL 2) in the browser, where floats, ints and shadow samplers need a stated precision.
#ifdef __EMSCRIPTEN__
const char* const kVersion = "#version 300 es\n"
                             "precision highp float;\n"
                             "precision highp int;\n"
                             "precision highp sampler2D;\n"
                             "precision highp sampler2DShadow;\n";
#else
const char* const kVersion = "#version 330 core\n";
#endif

// Colours arrive in sRGB; lighting and fog work in linear light and the result goes back to sRGB.
// A gamma of 2 (square and square root) is close enough to sRGB for flat toy colours and costs a
// software rasteriser far less per pixel than pow().
const char* const kCommon = R"glsl(
vec3 toLinear(vec3 c) { return c * c; }
vec3 toDisplay(vec3 c) { return sqrt(max(c, vec3(0.0))); }

uniform vec3 uFogColour; // linear
uniform vec2 uFogRange;  // start, end
uniform float uFogEnabled;

float fogAmount(float distance) {
    float span = max(uFogRange.y - uFogRange.x, 0.001);
    return uFogEnabled * clamp((distance - uFogRange.x) / span, 0.0, 1.0);
}
)glsl";

} // namespace sw::render::shaders
