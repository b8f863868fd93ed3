#include "platform/render/passes/caster_motion.h"

#include <algorithm>

namespace sw::render {
namespace {

// FNV-1a over the mesh and the matrix's bytes. Two instances that hash alike only share a
// verdict; the shadow pass still compares what it draws.
std::uint64_t keyOf(const MeshInstance& instance) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    };
    mix(&instance.mesh, sizeof instance.mesh);
    mix(&instance.model, sizeof instance.model);
    return hash;
}

} // namespace

const std::vector<std::uint8_t>& CasterMotion::update(const std::vector<MeshInstance>& instances) {
    next_.clear();
    moving_.clear();
    for (const MeshInstance& instance : instances) {
        const std::uint64_t key = keyOf(instance);
        const auto found = std::lower_bound(last_.begin(), last_.end(), Seen{key, 0});
        const int still = found != last_.end() && found->key == key ? std::min(found->stillFrames + 1, kSettleFrames) : 0;
        next_.push_back({key, still});
        moving_.push_back(still < kSettleFrames ? 1 : 0);
    }
    std::sort(next_.begin(), next_.end());
    std::swap(last_, next_);
    return moving_;
}

} // namespace sw::render
