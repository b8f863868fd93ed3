/*
 * Draws textured, tinted quads placed in pixels, with optional rounded corners cut per pixel.
 */
#include "platform/render/passes/shaders.h"

namespace sw::render::shaders {

const char* const kUiVertex = R"glsl(
layout(location = 0) in vec2 aPosition; // pixels from the bottom-left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;   // premultiplied
layout(location = 3) in vec2 aLocal;    // pixels from the quad's centre
layout(location = 4) in vec3 aShape;    // half width, half height, corner radius

uniform vec2 uViewportSize;

out vec2 vUv;
out vec4 vColour;
out vec2 vLocal;
out vec3 vShape;

void main() {
    vUv = aUv;
    vColour = aColour;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = vec4(aPosition / uViewportSize * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

// distance is negative inside the rounded box, zero on its edge and positive outside. For half
// sizes 50 and 20 with radius 10, the point (50, 0) gives 0 and half coverage, while the corner
// (50, 20) gives 4.1 and none. Coverage scales all four channels, so the colour stays
// premultiplied.
const char* const kUiFragment = R"glsl(
in vec2 vUv;
in vec4 vColour;
in vec2 vLocal;
in vec3 vShape;

uniform sampler2D uTexture; // premultiplied

out vec4 fragColour;

void main() {
    vec4 colour = texture(uTexture, vUv) * vColour;
    float radius = vShape.z;
    if (radius > 0.0) {
        vec2 q = abs(vLocal) - vShape.xy + vec2(radius);
        float distance = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - radius;
        colour *= clamp(0.5 - distance, 0.0, 1.0);
    }
    fragColour = colour;
}
)glsl";

} // namespace sw::render::shaders
