#pragma once
// Everything the renderer needs to draw one frame, as plain values. The caller fills a RenderFrame
// from its scene each frame; the renderer keeps nothing of it.
#include "platform/render/material.h"
#include "platform/render/meshes/mesh_cache.h"

#include <string>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace sw::render {

// A vertical gradient behind the world. Colours are sRGB.
struct Sky {
    glm::vec3 zenith{0.33f, 0.62f, 0.95f};
    glm::vec3 horizon{0.78f, 0.90f, 1.0f};
    glm::vec3 ground{0.62f, 0.70f, 0.62f};
};

enum class Background { Sky, SolidColour };

// Left-handed: the camera looks along its local +z, with +x to the right and +y up.
struct Camera {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float verticalFovDegrees = 60.0f;
    float nearPlane = 0.1f;
    float farPlane = 500.0f;
    Background background = Background::Sky;
    glm::vec4 clearColour{0.0f, 0.0f, 0.0f, 1.0f};
    Sky sky;
};

struct Sun {
    glm::vec3 direction{0.4f, -1.0f, 0.6f}; // the way the light travels; need not be unit length
    glm::vec3 colour{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
    bool shadows = true;
    float shadowDistance = 60.0f; // shadows are drawn this far from the camera
};

// Light from everywhere: skyColour from above, groundColour from below, blended by the normal.
struct Ambient {
    glm::vec3 skyColour{0.75f, 0.85f, 1.0f};
    glm::vec3 groundColour{0.55f, 0.5f, 0.45f};
    float intensity = 0.45f;
};

// Linear fog between start and end distance from the camera; the sky fades into it at the horizon.
struct Fog {
    bool enabled = false;
    glm::vec3 colour{0.78f, 0.90f, 1.0f};
    float start = 40.0f;
    float end = 200.0f;
};

struct MeshInstance {
    MeshId mesh = kNoMesh;
    glm::mat4 model{1.0f};
    Material material;
    bool castsShadow = true; // transparent instances never cast
};

// A camera-facing soft round sprite.
struct Particle {
    glm::vec3 position{0.0f};
    float size = 0.1f; // world units across
    glm::vec4 colour{1.0f};
};

// UI geometry is in pixels, origin at the bottom-left of the target, y up.
struct UiRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

struct UiQuad {
    UiRect rect;
    glm::vec4 colour{1.0f}; // straight RGBA, multiplies the texture
    TextureId texture = kNoTexture;
    UiRect uv{0.0f, 0.0f, 1.0f, 1.0f}; // (0, 0) is the texture's bottom-left
    float cornerRadius = 0.0f;          // pixels
    float opacity = 1.0f;
};

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct UiText {
    std::string text; // UTF-8; '\n' starts a new line
    std::string font; // a fontconfig pattern such as "DejaVu Sans:bold"; empty: DejaVu Sans
    float fontSize = 24.0f; // pixels per em
    glm::vec4 colour{0.0f, 0.0f, 0.0f, 1.0f};
    UiRect rect;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false; // wrap at the rect's width
    float opacity = 1.0f;
};

// Drawn in order: later entries cover earlier ones.
struct UiDrawList {
    std::vector<std::variant<UiQuad, UiText>> items;

    void add(UiQuad quad) { items.emplace_back(std::move(quad)); }
    void add(UiText text) { items.emplace_back(std::move(text)); }
    bool empty() const { return items.empty(); }
};

struct RenderFrame {
    Camera camera;
    Sun sun;
    Ambient ambient;
    Fog fog;
    std::vector<MeshInstance> meshes;
    std::vector<Particle> particles;
    UiDrawList ui;
    UiDrawList overlay; // drawn after everything else (test ad views)
};

} // namespace sw::render
