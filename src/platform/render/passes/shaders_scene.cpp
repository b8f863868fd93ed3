#include "platform/render/passes/shaders.h"

namespace sw::render::shaders {

const char* const kSceneVertex = R"glsl(
layout(location = 0) in vec3 aPosition; // world
layout(location = 1) in vec3 aNormal;   // world, unit length
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;   // sRGB
layout(location = 4) in float aLit;

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out float vLit;
out vec3 vShadowCoord;

void main() {
    vWorld = aPosition;
    vNormal = aNormal;
    vUv = aUv;
    vColour = vec4(toLinear(aColour.rgb), aColour.a);
    vLit = aLit;
    // Looking the shadow up a little off the surface keeps it from shadowing itself.
    vec4 shadow = uLightViewProjection * vec4(aPosition + aNormal * uShadowNormalOffset, 1.0);
    vShadowCoord = shadow.xyz * 0.5 + 0.5;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)glsl";

const char* const kSceneFragment = R"glsl(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in float vLit;
in vec3 vShadowCoord;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowsEnabled;
uniform vec3 uSunTowards;   // unit vector towards the sun
uniform vec3 uSunLight;     // linear colour times intensity
uniform vec3 uAmbientSky;   // linear, times intensity
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;

out vec4 fragColour;

float sunVisibility() {
    if (uShadowsEnabled < 0.5 || any(lessThan(vShadowCoord, vec3(0.0))) ||
        any(greaterThan(vShadowCoord, vec3(1.0)))) {
        return 1.0;
    }
    // One hardware-filtered tap: the 2x2 texels around the point, blended, give a penumbra a
    // texel wide. Every further tap costs a software rasteriser as much as the rest of the lighting.
    return texture(uShadowMap, vShadowCoord);
}

void main() {
    vec4 texel = texture(uTexture, vUv);
    float alpha = vColour.a * texel.a;
    vec3 base = vColour.rgb * toLinear(texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0));
    vec3 colour = base;
    if (vLit > 0.5) {
        vec3 n = normalize(vNormal);
        vec3 toCamera = normalize(uCameraPosition - vWorld);
        float facing = dot(n, uSunTowards);
        // Wrapped diffuse: the light bends a little past the edge, for soft toy-like shading.
        float diffuse = clamp((facing + 0.3) / 1.3, 0.0, 1.0);
        float shadow = mix(1.0, sunVisibility(), smoothstep(0.0, 0.2, facing));
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        // Highlight to the 32nd power and rim to the 3rd by multiplication: pow() is dear here.
        float h = max(dot(n, normalize(uSunTowards + toCamera)), 0.0);
        h *= h;
        h *= h;
        h *= h;
        h *= h;
        h *= h;
        float highlight = h * 0.3 * step(0.0, facing) * shadow;
        float edge = 1.0 - max(dot(n, toCamera), 0.0);
        float rim = edge * edge * edge * 0.3;
        colour = base * (ambient + uSunLight * diffuse * shadow) + uSunLight * highlight + uAmbientSky * rim * base;
    }
    colour = mix(colour, uFogColour, fogAmount(length(vWorld - uCameraPosition)));
    fragColour = vec4(toDisplay(colour) * alpha, alpha);
}
)glsl";

const char* const kShadowVertex = R"glsl(
layout(location = 0) in vec3 aPosition; // world

uniform mat4 uLightViewProjection;

void main() {
    gl_Position = uLightViewProjection * vec4(aPosition, 1.0);
}
)glsl";

const char* const kShadowFragment = R"glsl(
void main() {}
)glsl";

} // namespace sw::render::shaders
