#pragma once
// Two-number fields (anchors, pivots, sizes and positions on a canvas) as a field kind of their
// own: scene text writes them as [x, y], the way three-number fields are written as [x, y, z].
#include <glm/vec2.hpp>

#include "platform/core/type_info.h"

namespace sw {

const CustomFieldCodec& vec2Codec();

template <> struct FieldTraits<glm::vec2> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &vec2Codec();
    }
};

} // namespace sw
