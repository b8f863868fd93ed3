#include "platform/render/passes/shaders.h"

namespace sw::render::shaders {

// One triangle over the whole screen at the far plane: drawn after the opaque world, it only
// colours what nothing covers. The view direction is linear across the screen before it is
// normalised, so the corners carry it and no pixel needs the inverse matrix.
const char* const kSkyVertex = R"glsl(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;

out vec3 vDirection;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = far.xyz - uCameraPosition * far.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)glsl";

// The gradient and the fog at the horizon depend only on how far up a pixel looks, so they come
// from a one-row table (see SkyPass): rgb is the fogged gradient, alpha how much of the sun's glow
// the fog lets through.
const char* const kSkyFragment = R"glsl(
in vec3 vDirection;

uniform sampler2D uGradient;
uniform vec2 uGradientScaleOffset; // up in -1..1 to the table's texel centres
uniform vec3 uSunTowards;
uniform vec3 uSunLight;

out vec4 fragColour;

void main() {
    vec3 direction = normalize(vDirection);
    vec4 sky = texture(uGradient, vec2(direction.y * uGradientScaleOffset.x + uGradientScaleOffset.y, 0.5));
    float towardsSun = max(dot(direction, uSunTowards), 0.0);
    float glow = towardsSun * towardsSun;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    vec3 colour = sky.rgb + uSunLight * sky.a * (smoothstep(0.9985, 0.9992, towardsSun) * 1.5 + glow * 0.2);
    fragColour = vec4(toDisplay(colour), 1.0);
}
)glsl";

} // namespace sw::render::shaders
