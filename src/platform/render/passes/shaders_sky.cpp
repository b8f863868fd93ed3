/*
 * Colours the background by view direction: a gradient, the sun with its glow, then fog.
 */
#include "platform/render/passes/shaders.h"

namespace sw::render::shaders {

// One triangle over the whole screen at the far plane: drawn after the opaque world, it only
// colours what nothing covers.
const char* const kSkyVertex = R"glsl(
out vec2 vNdc;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)glsl";

const char* const kSkyFragment = R"glsl(
in vec2 vNdc;

uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith; // linear
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunTowards;
uniform vec3 uSunLight;

out vec4 fragColour;

void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float up = direction.y;
    vec3 colour = up >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.6)) : mix(uHorizon, uGround, pow(-up, 0.4));
    float towardsSun = max(dot(direction, uSunTowards), 0.0);
    colour += uSunLight * (smoothstep(0.9985, 0.9992, towardsSun) * 1.5 + pow(towardsSun, 16.0) * 0.2);
    colour = mix(colour, uFogColour, uFogEnabled * pow(1.0 - abs(up), 10.0));
    fragColour = vec4(toDisplay(colour), 1.0);
}
)glsl";

} // namespace sw::render::shaders
