#include "platform/render/passes/shaders.h"

namespace sw::render::shaders {

// One triangle over the whole target; its texture coordinates run 0..1 across the visible part.
const char* const kStretchVertex = R"glsl(
out vec2 vUv;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)glsl";

// Nothing but the sample: the source already holds display colours.
const char* const kStretchFragment = R"glsl(
in vec2 vUv;

uniform sampler2D uSource;

out vec4 fragColour;

void main() {
    fragColour = texture(uSource, vUv);
}
)glsl";

} // namespace sw::render::shaders
