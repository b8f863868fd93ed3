#pragma once
// Sound fields of a behaviour, by name as scene files write them: a synthesized clip
// (`clip: winch`), a piece of music (`piece: site`) and a spoken line (`line: briefing-level-1`). Names are checked against the ones there
// are once the program has said which exist, so that a typo in a scene is a load error.
#include <string>
#include <vector>

#include "platform/core/type_info.h"

namespace sw {

struct SoundRef {
    std::string name;   // empty: no clip
    bool empty() const { return name.empty(); }
    bool operator==(const SoundRef&) const = default;
};

struct MusicRef {
    std::string name;   // empty: no music
    bool empty() const { return name.empty(); }
    bool operator==(const MusicRef&) const = default;
};

struct LineRef {
    std::string name;   // empty: no line
    bool empty() const { return name.empty(); }
    bool operator==(const LineRef&) const = default;
};

// The clips, pieces and lines there are, so that a scene naming any other fails to load. Until set, any
// name loads.
void setKnownSoundNames(std::vector<std::string> names);
void setKnownMusicNames(std::vector<std::string> names);
void setKnownLineNames(std::vector<std::string> names);

const CustomFieldCodec& soundCodec();
const CustomFieldCodec& musicCodec();
const CustomFieldCodec& lineCodec();
template <> struct FieldTraits<SoundRef> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &soundCodec();
    }
};
template <> struct FieldTraits<MusicRef> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &musicCodec();
    }
};

template <> struct FieldTraits<LineRef> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &lineCodec();
    }
};

} // namespace sw
