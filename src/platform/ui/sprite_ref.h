#pragma once
// A sprite by name ("panel", "lock", "arrow-left", ...). The renderer draws sprites itself from
// their names; scene files write `sprite: lock`. Empty: no sprite, a plain coloured rectangle.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/type_info.h"

namespace sw {

struct SpriteRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

const CustomFieldCodec& spriteCodec();

// The names the renderer can draw, so that a scene naming any other fails to load. Until this is
// called (a build without a renderer), any well-formed name is taken.
void setKnownSpriteNames(std::vector<std::string> names);

template <> struct FieldTraits<SpriteRef> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &spriteCodec();
    }
};

} // namespace sw
