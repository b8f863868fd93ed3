#pragma once
// GLSL 3.30 sources. Each program is kVersion + kCommon + its stage's source.
namespace sw::render::shaders {

extern const char* const kVersion;
extern const char* const kCommon; // colour space and fog helpers

extern const char* const kSceneLight;        // the sun and ambient light, either stage
extern const char* const kSceneVertexInputs; // world vertex attributes, shadow lookup
extern const char* const kSceneSurface;      // surface colour, shadow map and fog, fragment stage
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kFlatGroundVertex;
extern const char* const kFlatGroundFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kStretchVertex;
extern const char* const kStretchFragment;

} // namespace sw::render::shaders
