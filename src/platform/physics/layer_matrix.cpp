/*
 * Keeps the layer table symmetric: each change writes both rows, so meets(a, b) equals meets(b,
 * a).
 */
#include "platform/physics/layer_matrix.h"

namespace sw {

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

} // namespace sw
