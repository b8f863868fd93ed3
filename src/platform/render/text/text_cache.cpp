/*
 * Keeps textures in a map, with a list ordering its keys by last use and a running total of their
 * bytes. A hit moves its key to the front and stamps the entry with the current frame; a miss
 * makes the texture, adds it and then trims from the back. The list points at the map's own keys,
 * which stay put until their entry is erased.
 */
#include "platform/render/text/text_cache.h"

#include <utility>

namespace sw::render {
namespace {

std::size_t bytesOf(const TextTexture& t) {
    return static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4;
}

} // namespace

TextCache::TextCache(std::size_t maxBytes, Release release) : maxBytes_(maxBytes), release_(std::move(release)) {}

TextCache::~TextCache() {
    for (const auto& [key, entry] : entries_) {
        if (entry.texture.texture != kNoTexture) {
            release_(entry.texture.texture);
        }
    }
}

const TextTexture& TextCache::get(const TextKey& key, const Make& make) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Splicing moves the node without copying it, so the stored iterator stays valid.
        recency_.splice(recency_.begin(), recency_, it->second.recency);
        it->second.frame = frame_;
        return it->second.texture;
    }
    TextTexture made = make(key);
    bytes_ += bytesOf(made);
    auto it = entries_.emplace(key, Entry{made, {}, frame_}).first;
    recency_.push_front(&it->first);
    it->second.recency = recency_.begin();
    // The new entry carries the current frame number, so trimming can't remove it, even if it
    // alone exceeds the bound.
    evictOverBound();
    return it->second.texture;
}

void TextCache::evictOverBound() {
    while (bytes_ > maxBytes_ && !recency_.empty()) {
        const TextKey* oldest = recency_.back();
        auto it = entries_.find(*oldest);
        if (it->second.frame == frame_) {
            return; // everything left is in use this frame
        }
        bytes_ -= bytesOf(it->second.texture);
        if (it->second.texture.texture != kNoTexture) {
            release_(it->second.texture.texture);
        }
        recency_.pop_back();
        entries_.erase(it);
    }
}

} // namespace sw::render
