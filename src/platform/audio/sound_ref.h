#pragma once
// A sound clip field of a behaviour: the clip's name as scene files write it (`clip: winch`).
// Names are checked against the game's clips once the program has said which exist.
#include <string>
#include <vector>

#include "platform/core/type_info.h"

namespace sw {

struct SoundRef {
    std::string name;   // empty: no clip
    bool empty() const { return name.empty(); }
    bool operator==(const SoundRef&) const = default;
};

// The clips there are, so that a scene naming any other fails to load. Until set, any name loads.
void setKnownSoundNames(std::vector<std::string> names);

const CustomFieldCodec& soundCodec();
template <> struct FieldTraits<SoundRef> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &soundCodec();
    }
};

} // namespace sw
