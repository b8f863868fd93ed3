/*
 * Draws each particle as a soft round sprite, fogged by its distance from the camera and output
 * with colour premultiplied by alpha.
 */
#include "platform/render/passes/shaders.h"

namespace sw::render::shaders {

const char* const kParticleVertex = R"glsl(
layout(location = 0) in vec2 aCorner; // -0.5 .. 0.5
layout(location = 1) in vec3 iPosition;
layout(location = 2) in float iSize;
layout(location = 3) in vec4 iColour;

uniform mat4 uView;
uniform mat4 uProjection;

out vec2 vCorner;
out vec4 vColour;
out float vDistance;

void main() {
    // Spreading the corners in view space keeps the sprite facing the camera.
    vec4 view = uView * vec4(iPosition, 1.0);
    view.xy += aCorner * iSize;
    vCorner = aCorner * 2.0;
    vColour = iColour;
    vDistance = length(view.xyz);
    gl_Position = uProjection * view;
}
)glsl";

// vCorner runs from -1 to 1, so its length is 1 at the middle of each side and the fade reaches
// zero before the square's corners. At length 0.775, halfway from 0.55 to 1, half the alpha is
// left. Nearly clear pixels are discarded and never blended.
const char* const kParticleFragment = R"glsl(
in vec2 vCorner;
in vec4 vColour;
in float vDistance;

out vec4 fragColour;

void main() {
    float alpha = vColour.a * (1.0 - smoothstep(0.55, 1.0, length(vCorner)));
    if (alpha <= 0.002) {
        discard;
    }
    vec3 colour = mix(toLinear(vColour.rgb), uFogColour, fogAmount(vDistance));
    fragColour = vec4(toDisplay(colour) * alpha, alpha);
}
)glsl";

} // namespace sw::render::shaders
