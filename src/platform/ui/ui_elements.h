#pragma once
// The graphics of the running canvases in the order they are drawn: canvases by sort order, then
// scene order; within a canvas depth-first in scene order, so later elements cover earlier ones.
// Inactive objects and disabled graphics are left out. The renderer draws this list; pointer hits
// search the same order from the top.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/core/type_info.h"
#include "platform/ui/rect.h"

namespace sw {

class Canvas;
class Graphic;
class Object;
class RectTransform;

struct UiElement {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    glm::mat4 world{1.0f};        // the element's transform: its own units to screen pixels
    Rect localRect;               // around its pivot, in its own units
    Rect screenRect;              // the bounds on screen, in pixels
    float alpha = 1;              // the canvas groups above it, multiplied
    bool blocksRaycasts = true;   // false below a canvas group that lets hits through
    Color color;                  // the graphic's colour times the tint of the button it shows
};

void collectUiElements(Canvas& canvas, std::vector<UiElement>& out);
// Every running canvas's elements, in one list kept between calls (valid until the next call).
const std::vector<UiElement>& collectUiElements();

// The top-most raycast target of the canvases under a screen point; nullptr when none.
Object* raycastUi(glm::vec2 screenPoint);

} // namespace sw
