#pragma once
// A picture that ships with the game, by name (`picture: level-1-goal`), for a raw image to show.
// Scene files are checked against the pictures there are once the program has said which exist
// (even none), so that a picture that was never drawn is a load error naming it.
#include <string>
#include <vector>

#include "platform/core/type_info.h"

namespace sw {

struct PictureRef {
    std::string name;   // empty: no picture
    bool empty() const { return name.empty(); }
    bool operator==(const PictureRef&) const = default;
};

// Until this is called (a test without pictures), any well-formed name loads.
void setKnownPictureNames(std::vector<std::string> names);

const CustomFieldCodec& pictureCodec();

template <> struct FieldTraits<PictureRef> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &pictureCodec();
    }
};

} // namespace sw
