#include "platform/render/passes/shaders.h"

namespace sw::render::shaders {

const char* const kVersion = "#version 330 core\n";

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
