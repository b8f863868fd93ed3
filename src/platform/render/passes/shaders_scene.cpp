/*
 * Holds the GLSL for the world's surfaces and for drawing their shadow casters, in pieces that are
 * joined into programs. The light, vertex input and surface pieces declare uniforms and functions
 * that the main functions call, so they have to be placed before them, and after the common piece
 * that supplies the colour and fog helpers. A surface is lit in linear light, fogged by its
 * distance from the camera, then converted for display and multiplied by its alpha. The scene and
 * flat ground programs split the same lighting differently between their stages, so a change to
 * the formula in one has to be made in the other.
 */
#include "platform/render/passes/shaders.h"

namespace sw::render::shaders {

// The world's light, the same for every world shader and either stage.
const char* const kSceneLight = R"glsl(
uniform vec3 uSunTowards; // unit vector towards the sun
uniform vec3 uSunLight;   // linear colour times intensity
uniform vec3 uAmbientSky; // linear, times intensity
uniform vec3 uAmbientGround;

// Wrapped diffuse: the light bends a little past the edge, for soft toy-like shading.
float wrappedDiffuse(float facing) { return clamp((facing + 0.3) / 1.3, 0.0, 1.0); }
// How much the shadow map counts: faces turned from the sun are in their own shade already.
float shadowWeight(float facing) { return smoothstep(0.0, 0.2, facing); }
vec3 ambientLight(vec3 normal) { return mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5); }
)glsl";

// What every world vertex shader reads and where it looks the shadow up.
const char* const kSceneVertexInputs = R"glsl(
layout(location = 0) in vec3 aPosition; // world
layout(location = 1) in vec3 aNormal;   // world, unit length
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;   // sRGB
layout(location = 4) in float aLit;

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;

// Looking the shadow up a little off the surface keeps it from shadowing itself.
vec3 shadowCoordOf(vec3 position, vec3 normal) {
    vec4 shadow = uLightViewProjection * vec4(position + normal * uShadowNormalOffset, 1.0);
    return shadow.xyz * 0.5 + 0.5;
}
)glsl";

// The surface's own colour, the sun's shadow map, and the fogged result, for world fragment shaders.
const char* const kSceneSurface = R"glsl(
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowsEnabled;
uniform vec3 uCameraPosition;

out vec4 fragColour;

// Linear rgb and alpha: the vertex colour times the texture's straight colour.
vec4 surface(vec2 uv, vec4 colour) {
    vec4 texel = texture(uTexture, uv);
    return vec4(colour.rgb * toLinear(texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0)), colour.a * texel.a);
}

float sunVisibility(vec3 shadowCoord) {
    if (uShadowsEnabled < 0.5 || any(lessThan(shadowCoord, vec3(0.0))) || any(greaterThan(shadowCoord, vec3(1.0)))) {
        return 1.0;
    }
    // One hardware-filtered tap: the 2x2 texels around the point, blended, give a penumbra a
    // texel wide. Every further tap costs a software rasteriser as much as the rest of the lighting.
    return texture(uShadowMap, shadowCoord);
}

void writeFogged(vec3 colour, float alpha, vec3 world) {
    colour = mix(colour, uFogColour, fogAmount(length(world - uCameraPosition)));
    fragColour = vec4(toDisplay(colour) * alpha, alpha);
}
)glsl";

// Positions and normals arrive in world space, so no model matrix is needed. Colour and lit are
// the same for all vertices of an instance, so interpolation leaves them unchanged and the
// fragment stage can test vLit against 0.5.
const char* const kSceneVertex = R"glsl(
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
    vShadowCoord = shadowCoordOf(aPosition, aNormal);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)glsl";

// Interpolation shortens normals, so they are normalised again here. The shadow fades in with the
// angle to the sun: at facing 0.1 the diffuse term is 0.4 / 1.3, about 0.31, and the shadow weight
// is 0.5, so a fully shadowed point keeps half of that sunlight. At facing 0 or below the map has
// no effect. Five squarings give the 32nd power: h = 0.9 falls to about 0.034, which keeps the
// highlight tight. The highlight is not tinted by the surface colour, but the rim is. Unlit
// surfaces skip all this, yet are still fogged.
const char* const kSceneFragment = R"glsl(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in float vLit;
in vec3 vShadowCoord;

void main() {
    vec4 base = surface(vUv, vColour);
    vec3 colour = base.rgb;
    if (vLit > 0.5) {
        vec3 n = normalize(vNormal);
        vec3 toCamera = normalize(uCameraPosition - vWorld);
        float facing = dot(n, uSunTowards);
        float shadow = mix(1.0, sunVisibility(vShadowCoord), shadowWeight(facing));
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
        colour = base.rgb * (ambientLight(n) + uSunLight * wrappedDiffuse(facing) * shadow) + uSunLight * highlight +
                 uAmbientSky * rim * base.rgb;
    }
    writeFogged(colour, base.a, vWorld);
}
)glsl";

// Flat lit ground (every normal the same, facing up), most of the screen: its diffuse and
// ambient light are the same all over, so they are worked out per vertex and handed on without
// interpolation, with the normal; only the shadow, the highlight, the rim and the fog, which
// follow the view, are worked out per pixel. The picture is the scene shader's.
const char* const kFlatGroundVertex = R"glsl(
out vec3 vWorld;
out vec2 vUv;
out vec4 vColour;
out vec3 vShadowCoord;
flat out vec3 vNormal;
flat out vec3 vUnshadowed; // the light that falls whatever the shadow map says
flat out vec3 vShadowable; // the sun's light that the shadow map may take away
flat out vec4 vHighlight;  // the highlight's colour, and how much the shadow map counts

void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColour = vec4(toLinear(aColour.rgb), aColour.a);
    vNormal = aNormal;
    float facing = dot(aNormal, uSunTowards);
    vec3 sun = uSunLight * wrappedDiffuse(facing);
    vUnshadowed = ambientLight(aNormal) + sun * (1.0 - shadowWeight(facing));
    vShadowable = sun * shadowWeight(facing);
    vHighlight = vec4(uSunLight * 0.3 * step(0.0, facing), shadowWeight(facing));
    vShadowCoord = shadowCoordOf(aPosition, aNormal);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)glsl";

// Gives the scene shader's result because mix(1, visible, weight) equals (1 - weight) + weight *
// visible: the vertex stage put the first part into vUnshadowed and the factor of visible into
// vShadowable. With weight 0.5 and visible 0, half the sunlight remains in both shaders. There is
// no lit test, since isFlatGround lets only lit instances through, and no normalising, since the
// flat normal arrives at unit length. The highlight cannot be finished per vertex, as h depends on
// the direction to the camera.
const char* const kFlatGroundFragment = R"glsl(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColour;
in vec3 vShadowCoord;
flat in vec3 vNormal;
flat in vec3 vUnshadowed;
flat in vec3 vShadowable;
flat in vec4 vHighlight;

void main() {
    vec4 base = surface(vUv, vColour);
    float visible = sunVisibility(vShadowCoord);
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    float h = max(dot(vNormal, normalize(uSunTowards + toCamera)), 0.0);
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    float edge = 1.0 - max(dot(vNormal, toCamera), 0.0);
    vec3 colour = base.rgb * (vUnshadowed + vShadowable * visible + uAmbientSky * (edge * edge * edge * 0.3)) +
                  vHighlight.rgb * (h * mix(1.0, visible, vHighlight.a));
    writeFogged(colour, base.a, vWorld);
}
)glsl";

// The matrix has to be the one the scene shaders later look the map up with, or shadows land away
// from their casters. That lookup does not divide by w, so the matrix must leave w at 1, as a
// parallel projection does.
const char* const kShadowVertex = R"glsl(
layout(location = 0) in vec3 aPosition; // world

uniform mat4 uLightViewProjection;

void main() {
    gl_Position = uLightViewProjection * vec4(aPosition, 1.0);
}
)glsl";

// Empty because the map needs depth alone, which the rasteriser writes from gl_Position without
// any colour output. The stage is still supplied, as OpenGL ES does not draw with a program that
// lacks one.
const char* const kShadowFragment = R"glsl(
void main() {}
)glsl";

} // namespace sw::render::shaders
