#pragma once
// Where a UI element sits in its parent's rectangle. The anchors mark a point or a stretch of the
// parent rect (0 to 1 across each axis); the element's own size is the anchored stretch plus
// sizeDelta; its pivot (0 to 1 of its own rect) sits at anchoredPosition from the anchors.
//
// The object's transform carries the result: its local position is the pivot's place in the
// parent, so that world positions on a screen-space canvas are screen pixels. Code that moves the
// object through its transform (a drag handle following the finger) is followed too: the next
// layout takes the new place as the new anchored position.
#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/ui/rect.h"
#include "platform/ui/vec2_field.h"

namespace sw {

class Canvas;

// The rectangle children are placed in: their parent's size (in the parent's units) and pivot.
struct RectFrame {
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.5f};
};

class RectTransform : public Component {
    SW_TYPE(RectTransform, Component)
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Each setter places the element (and, where sizes change, everything below it) at once.
    void setAnchoredPosition(glm::vec2 position);
    // The anchored position, taking over first a move made through the transform since the last
    // layout (what a tween of the anchored position starts from).
    glm::vec2 anchoredPositionNow();
    void setSizeDelta(glm::vec2 size);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 p);

    // In the element's own units (canvas units below a canvas).
    glm::vec2 size() const;
    // The same, and the frame its children are placed in, for a parent frame already known (walks
    // down a tree carry the frame instead of climbing to the canvas for every element).
    glm::vec2 sizeIn(const RectFrame& parent) const { return parent.size * (anchorMax - anchorMin) + sizeDelta; }
    RectFrame frameIn(const RectFrame& parent) const { return {sizeIn(parent), pivot}; }
    // The rectangle around the pivot, in the element's own units.
    Rect localRect() const;
    // On screen, in pixels: the bounds of the rectangle as the transforms above place it.
    Rect screenRect() const;
    glm::vec2 screenCentre() const;
    bool containsScreenPoint(glm::vec2 point) const;

    // Writes the transform's local position from the anchored position, after taking over a move
    // made through the transform since the last layout unless the anchored position was just given.
    void applyLayout(bool positionGiven = false);
    void applyLayoutIn(const RectFrame& parent, bool positionGiven = false);
    // This element and every element below it, down to nested canvases.
    void layoutSubtree();

private:
    glm::vec2 anchorReference(const RectFrame& parent) const;

    glm::vec2 writtenLocal_{0.0f};      // the local position the last layout wrote
    glm::vec2 writtenAnchored_{0.0f};   // the anchored position it was written from
    bool laidOut_ = false;
};

// The rectangle a canvas gives its children: the screen in canvas units, around the canvas pivot.
RectFrame canvasFrame(const Canvas& canvas);
// The rectangle `object` gives its children: its own as an element or a canvas, else an empty one
// at its origin.
RectFrame frameOf(const Object& object);
// Lays out every element below `object` (not the object itself), stopping at nested canvases.
void layoutChildren(Object& object);
void layoutChildren(Object& object, const RectFrame& frame);

} // namespace sw
