#pragma once
// GLSL 3.30 sources. Each program is kVersion + kCommon + its stage's source.
namespace sw::render::shaders {

extern const char* const kVersion;
extern const char* const kCommon; // colour space and fog helpers

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

} // namespace sw::render::shaders
