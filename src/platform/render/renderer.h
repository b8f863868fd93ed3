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
    int shadowMapSize = 2048;
    std::size_t textCacheBytes = 16u << 20;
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

private:
    struct Passes;

    MeshCache meshes_;
    TextureStore textures_;
    std::unique_ptr<Passes> passes_;
    std::map<std::pair<std::string, int>, TextureId, std::less<>> sprites_;
    RenderStats stats_;
};

} // namespace sw::render
