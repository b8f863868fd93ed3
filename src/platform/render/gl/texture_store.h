#pragma once
// The renderer's textures. Images go in with straight alpha, top row first; on the GPU they are
// premultiplied and stored bottom row first, so that uv (0, 0) is the picture's bottom-left.
#include "platform/render/image.h"
#include "platform/render/material.h"

#include <unordered_map>

#include <glm/vec2.hpp>

namespace sw::render {

struct TextureOptions {
    bool smooth = true;   // linear filtering; false: nearest (pixel art)
    bool repeat = false;  // wrap uv outside 0..1; false: clamp to the edge
    bool mipmaps = false; // for textures seen small and at angles in the world
};

class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    TextureId create(const Image& image, TextureOptions options = {});
    void update(TextureId id, const Image& image); // the size may change
    void destroy(TextureId id);
    bool contains(TextureId id) const { return textures_.count(id) != 0; }
    glm::ivec2 size(TextureId id) const;
    // kNoTexture binds plain white.
    void bind(TextureId id, int unit) const;

private:
    struct Entry {
        std::uint32_t name;
        glm::ivec2 size;
        TextureOptions options;
    };
    void upload(const Entry& entry, const Image& image);

    std::unordered_map<TextureId, Entry> textures_;
    TextureId nextId_ = 1;
    std::uint32_t white_ = 0;
};

} // namespace sw::render
