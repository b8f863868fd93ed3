#pragma once
// What the UI draws: images, raw images and text labels. Each has a colour that tints it and a
// raycast-target flag; a graphic that is a raycast target takes the pointer hits on its rect
// (see RectTransform), one that is not lets them pass to what lies below. Disabling a graphic
// hides it and stops its hits.
#include <string>

#include "platform/core/component.h"
#include "platform/ui/picture_ref.h"
#include "platform/ui/sprite_ref.h"

namespace sw {

class Graphic : public Behaviour {
    SW_TYPE(Graphic, Behaviour)
public:
    Color color;
    bool raycastTarget = true;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

// A sprite in a rect, tinted by the colour; no sprite is a plain rectangle (a panel uses the
// rounded "panel" sprite).
class Image : public Graphic {
    SW_TYPE(Image, Graphic)
public:
    SpriteRef sprite;
};

// A picture that is not a sprite: one that ships with the game (`picture`, named in scene files),
// or a texture set in code for one that comes from outside, such as a downloaded promotion. The
// picture, when there is one, is shown rather than the texture.
class RawImage : public Graphic {
    SW_TYPE(RawImage, Graphic)
public:
    PictureRef picture;
    std::string texture;
};

enum class TextAlignment { Left, Centre, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

// A text label in a rect. Fonts are system fonts by fontconfig pattern; the size is in canvas
// units per em, so text scales with its canvas.
class Text : public Graphic {
    SW_TYPE(Text, Graphic)
public:
    Text() { color = {0.2f, 0.2f, 0.2f, 1.0f}; }

    std::string text;
    std::string font = "DejaVu Sans";
    float fontSize = 24;
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
    bool wrap = true;   // at the rect's width; otherwise only at line breaks
};

} // namespace sw
