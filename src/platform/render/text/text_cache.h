#pragma once
// Rasterised text kept as textures between frames, within a memory bound. The least recently
// used entries go first, but never one drawn in the current frame, whose texture is still about
// to be used.
#include "platform/render/material.h"
#include "platform/render/render_frame.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <string>

namespace sw::render {

struct TextKey {
    std::string text;
    std::string font;
    int pixelSize = 0;
    int wrapWidth = 0;
    TextAlign align = TextAlign::Left;

    auto operator<=>(const TextKey&) const = default;
};

struct TextTexture {
    TextureId texture = kNoTexture;
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    using Make = std::function<TextTexture(const TextKey&)>;
    using Release = std::function<void(TextureId)>;

    TextCache(std::size_t maxBytes, Release release);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Starts a frame: entries used from now on are safe from eviction until the next call.
    void beginFrame() { ++frame_; }
    // The cached texture for the key, made with `make` on a miss.
    const TextTexture& get(const TextKey& key, const Make& make);

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        TextTexture texture;
        std::list<const TextKey*>::iterator recency;
        std::size_t frame;
    };
    void evictOverBound();

    std::size_t maxBytes_;
    Release release_;
    std::map<TextKey, Entry> entries_;
    std::list<const TextKey*> recency_; // most recently used first
    std::size_t bytes_ = 0;
    std::size_t frame_ = 0;
};

} // namespace sw::render
