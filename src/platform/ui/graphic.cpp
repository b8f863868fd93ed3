/*
 * Ties the field names used in files to the members of the graphic types.
 */
#include "platform/ui/graphic.h"

namespace sw {

SW_REGISTER(Graphic) { type.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget); }

SW_REGISTER(Image) { type.field("sprite", &Image::sprite); }

SW_REGISTER(RawImage) { type.field("picture", &RawImage::picture).field("texture", &RawImage::texture); }

// The alignment labels stand in the order of their enumerators, Left 0 to Right 2, so the two must
// change together.
SW_REGISTER(Text) {
    type.field("text", &Text::text)
        .translatable()
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .enumField("alignment", &Text::alignment, {"Left", "Centre", "Right"})
        .enumField("verticalAlignment", &Text::verticalAlignment, {"Top", "Middle", "Bottom"})
        .field("wrap", &Text::wrap);
}

} // namespace sw
