#include "platform/physics/layer_matrix.h"

namespace sw {

namespace {
bool valid(int layer) { return layer >= 0 && layer < layers::kCount; }
} // namespace

void LayerMatrix::setMeets(int a, int b, bool meet) {
    if (!valid(a) || !valid(b)) return;
    const auto bitA = 1u << a, bitB = 1u << b;
    if (meet) {
        rows_[a] |= bitB;
        rows_[b] |= bitA;
    } else {
        rows_[a] &= ~bitB;
        rows_[b] &= ~bitA;
    }
}

bool LayerMatrix::meets(int a, int b) const {
    if (!valid(a) || !valid(b)) return false;
    return (rows_[a] >> b) & 1u;
}

std::uint32_t LayerMatrix::mask(int layer) const { return valid(layer) ? rows_[layer] : 0u; }

} // namespace sw
