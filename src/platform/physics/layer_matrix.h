#pragma once
// Which object layers meet in the physics world: colliders on two layers that do not meet pass
// through each other, fire no triggers and give no contacts. Every pair meets until told otherwise.
#include <array>
#include <cstdint>

#include "platform/physics/physics_types.h"

namespace sw {

class LayerMatrix {
public:
    LayerMatrix() { reset(); }
    void reset() { rows_.fill(layers::kAll); }
    // Layers outside 0..31 are ignored.
    void setMeets(int a, int b, bool meet);
    bool meets(int a, int b) const { return valid(a) && valid(b) && ((rows_[static_cast<std::size_t>(a)] >> b) & 1u); }
    // The layers that `layer` meets, one bit each.
    std::uint32_t mask(int layer) const { return valid(layer) ? rows_[static_cast<std::size_t>(layer)] : 0u; }
    static bool valid(int layer) { return layer >= 0 && layer < layers::kCount; }

private:
    std::array<std::uint32_t, layers::kCount> rows_{};
};

} // namespace sw
