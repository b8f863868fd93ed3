#pragma once
// Draws RenderFrames with OpenGL 3.3 core: shadow map, opaque world, sky, transparent world,
// particles, UI, overlays. Needs a current context for its whole life (HeadlessGlContext or
// WindowGlContext).
#include "platform/render/image.h"
#include "platform/render/meshes/mesh_cache.h"
#include "platform/render/render_frame.h"
#include "platform/render/render_stats.h"
#include "platform/render/render_target.h"
#include "platform/render/gl/texture_store.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace sw::render {

struct RendererSettings {
    // Fitted to the site in view, 768 texels keep a crane's lattice sharp; 1024 cost a software
    // rasteriser one to two milliseconds more a frame, on one thread, for little to see.
    int shadowMapSize = 768;
    std::size_t textCacheBytes = 16u << 20;
    // The share of the target's width and height the 3D world is drawn at (then stretched to
    // fill it); the UI and text are always drawn at the target's own size. In (0, 1].
    float worldScale = 1.0f;
};

class Renderer {
public:
    explicit Renderer(RendererSettings settings = {}); // throws ShaderError if the driver rejects a shader
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    MeshCache& meshes() { return meshes_; }

    TextureId createTexture(const Image& image, TextureOptions options = {});
    void updateTexture(TextureId id, const Image& image);
    void destroyTexture(TextureId id);
    glm::ivec2 textureSize(TextureId id) const { return textures_.size(id); }
    // A named picture from sprites::make, made and uploaded on first use, kept for the
    // renderer's life. Throws sprites::UnknownSprite for an unknown name.
    TextureId spriteTexture(std::string_view name, int size);

    void render(const RenderFrame& frame, const RenderTarget& target);
    const RenderStats& lastStats() const { return stats_; }
    // See RendererSettings::worldScale; clamped into (0, 1].
    void setWorldScale(float scale);
    float worldScale() const { return worldScale_; }

private:
    // Where the world is drawn for this target: the target itself at full scale, else a smaller
    // framebuffer of the renderer's own.
    RenderTarget worldTarget(const RenderTarget& target);

    struct Passes;

    MeshCache meshes_;
    TextureStore textures_;
    std::unique_ptr<Passes> passes_;
    // Sprites by name and size, found by the name as given, so that a steady frame makes no string.
    struct SpriteKeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const std::string_view x = a.first, y = b.first;
            return x != y ? x < y : a.second < b.second;
        }
    };
    std::map<std::pair<std::string, int>, TextureId, SpriteKeyLess> sprites_;
    RenderStats stats_;
    float worldScale_ = 1.0f;
};

} // namespace sw::render
