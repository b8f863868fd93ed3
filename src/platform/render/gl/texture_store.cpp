/*
 * Turns Images into OpenGL textures and hands out ids for them. create() and update() both go
 * through upload(), which converts the pixels with gpuPixels and applies the options stored under
 * the id. bind() looks the id up for drawing and uses a 1x1 white texture for kNoTexture, so
 * untextured things can be drawn the same way. Uploading binds the texture on whichever unit is
 * active and leaves it there, so callers should bind what they need afterwards.
 */
#include "platform/render/gl/texture_store.h"

#include <cassert>
#include <stdexcept>

#include <epoxy/gl.h>

namespace sw::render {
namespace {

// Premultiplied copy with the rows in OpenGL's order.
std::vector<std::uint8_t> gpuPixels(const Image& image) {
    std::vector<std::uint8_t> out(image.rgba.size());
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* src = &image.rgba[static_cast<std::size_t>(y) * rowBytes];
        // At height 3, row 0 goes to row 2 and row 1 stays in place.
        std::uint8_t* dst = &out[static_cast<std::size_t>(image.height - 1 - y) * rowBytes];
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            const unsigned a = src[i + 3];
            // Adding 127 before the division rounds to nearest: 200 at alpha 128 gives (25600 +
            // 127) / 255 = 100, and alpha 255 leaves the colour unchanged.
            dst[i] = static_cast<std::uint8_t>((src[i] * a + 127) / 255);
            dst[i + 1] = static_cast<std::uint8_t>((src[i + 1] * a + 127) / 255);
            dst[i + 2] = static_cast<std::uint8_t>((src[i + 2] * a + 127) / 255);
            dst[i + 3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

void requirePixels(const Image& image) {
    if (image.empty()) {
        throw std::invalid_argument("a texture needs at least one pixel");
    }
}

} // namespace

TextureStore::TextureStore() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; this texture has none and would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureStore::~TextureStore() {
    for (const auto& [id, entry] : textures_) {
        glDeleteTextures(1, &entry.name);
    }
    glDeleteTextures(1, &white_);
}

TextureId TextureStore::create(const Image& image, TextureOptions options) {
    requirePixels(image);
    Entry entry{0, {image.width, image.height}, options};
    glGenTextures(1, &entry.name);
    upload(entry, image);
    // Ids start at 1, which keeps 0 free for kNoTexture.
    const TextureId id = nextId_++;
    textures_.emplace(id, entry);
    return id;
}

void TextureStore::update(TextureId id, const Image& image) {
    requirePixels(image);
    auto it = textures_.find(id);
    assert(it != textures_.end() && "update of an unknown texture");
    if (it == textures_.end()) {
        return;
    }
    // The options given to create() stay in force; only the size and pixels change.
    it->second.size = {image.width, image.height};
    upload(it->second, image);
}

void TextureStore::destroy(TextureId id) {
    auto it = textures_.find(id);
    assert(it != textures_.end() && "destroy of an unknown texture");
    if (it != textures_.end()) {
        glDeleteTextures(1, &it->second.name);
        textures_.erase(it);
    }
}

// kNoTexture reports 1x1, the size of the white texture. With asserts compiled out, an unknown id
// reports 0x0.
glm::ivec2 TextureStore::size(TextureId id) const {
    if (id == kNoTexture) {
        return {1, 1};
    }
    auto it = textures_.find(id);
    assert(it != textures_.end() && "size of an unknown texture");
    return it == textures_.end() ? glm::ivec2(0) : it->second.size;
}

void TextureStore::bind(TextureId id, int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (id == kNoTexture) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    auto it = textures_.find(id);
    assert(it != textures_.end() && "bind of an unknown texture");
    // With asserts compiled out, an unknown id draws as plain white.
    glBindTexture(GL_TEXTURE_2D, it == textures_.end() ? white_ : it->second.name);
}

void TextureStore::upload(const Entry& entry, const Image& image) {
    const std::vector<std::uint8_t> pixels = gpuPixels(image);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    const GLint magnify = entry.options.smooth ? GL_LINEAR : GL_NEAREST;
    GLint minify = magnify;
    if (entry.options.mipmaps) {
        // Mipmaps are computed from level 0, so this has to follow the pixel upload. Only the
        // minifying filter changes, as magnifying has no mipmap modes.
        glGenerateMipmap(GL_TEXTURE_2D);
        minify = entry.options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    const GLint wrap = entry.options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace sw::render
