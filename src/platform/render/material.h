#pragma once
// How a mesh instance looks: a colour, optionally a texture, lit by the sun or flat.
#include <cstdint>

#include <glm/vec4.hpp>

namespace sw::render {

// A texture made by the renderer; 0 means "no texture" (plain white).
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

struct Material {
    glm::vec4 colour{1.0f};   // straight RGBA, sRGB
    TextureId texture = kNoTexture;
    bool lit = true;          // false: drawn in its own colour, untouched by sun and ambient
    bool transparent = false; // blended with colour.a, drawn after the opaque world, far to near
};

} // namespace sw::render
