/*
 * Pairs the two lists by index under an assert: with two renderers and three materials, the third
 * material goes unused.
 */
#include "minigames/material_swap.h"

#include <cassert>

#include "platform/core/object.h"
#include "platform/render/scene/mesh_renderer.h"

namespace sw {

void swapMaterials(const std::vector<Ref<MeshRenderer>>& meshes, const std::vector<MaterialRef>& mats) {
    assert(mats.size() >= meshes.size() && "every renderer of a drop target needs its material");
    for (std::size_t i = 0; i < meshes.size(); ++i) meshes[i]->material = mats[i];
}

} // namespace sw
