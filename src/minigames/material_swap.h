#pragma once
// The pieces a drop target reveals: renderer i of the list gets material i.
#include <vector>

#include "platform/core/handle.h"
#include "platform/render/scene/material_library.h"

namespace sw {

class MeshRenderer;

void swapMaterials(const std::vector<Ref<MeshRenderer>>& meshes, const std::vector<MaterialRef>& mats);

} // namespace sw
