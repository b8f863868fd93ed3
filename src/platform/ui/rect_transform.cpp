/*
 * Turns anchors, pivot and sizeDelta into sizes and local positions. Sizes are not stored: frameOf
 * climbs the parents until it meets a canvas or an object without a RectTransform and computes
 * back down, while layoutChildren carries the frame down the tree instead. Each layout remembers
 * what it wrote, so that the next can tell a move made through the transform from a newly assigned
 * anchoredPosition.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_parts.h"

namespace sw {

SW_REGISTER(RectTransform) {
    type.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

RectFrame canvasFrame(const Canvas& canvas) {
    const RectTransform* rt = uiPart<RectTransform>(canvas.object());
    return {canvas.size(), rt ? rt->pivot : glm::vec2(0.5f)};
}

RectFrame frameOf(const Object& o) {
    if (auto* canvas = uiPart<Canvas>(o)) return canvasFrame(*canvas);
    if (auto* rt = uiPart<RectTransform>(o)) {
        const Object* p = o.parent();
        // Without a parent the frame is empty, so the anchors add nothing and the size is
        // sizeDelta alone.
        return rt->frameIn(p ? frameOf(*p) : RectFrame{});
    }
    return {};
}

glm::vec2 RectTransform::size() const { return frameOf(object()).size; }

Rect RectTransform::localRect() const { return rectAround(size(), pivot); }

// Measured from the parent's pivot. With a parent 200 wide and pivot 0.5, anchors 0 to 1 and an
// own pivot of 0.25 give -100 + 200 * 0.25 = -50.
glm::vec2 RectTransform::anchorReference(const RectFrame& parent) const {
    const glm::vec2 parentMin = -parent.pivot * parent.size;
    return parentMin + parent.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect RectTransform::screenRect() const { return transformedBounds(transform().worldMatrix(), localRect()); }

glm::vec2 RectTransform::screenCentre() const {
    return glm::vec2(transform().transformPoint(glm::vec3(localRect().centre(), 0.0f)));
}

bool RectTransform::containsScreenPoint(glm::vec2 point) const {
    const Transform& t = transform();
    // Into the element's own plane, so that a turned or scaled element is hit where it is drawn.
    const glm::vec3 local = t.inverseTransformPoint(glm::vec3(point, t.position().z));
    return localRect().contains(glm::vec2(local));
}

void RectTransform::applyLayout(bool positionGiven) {
    if (uiPart<Canvas>(object())) return;   // a canvas is placed over the screen instead
    const Object* p = object().parent();
    applyLayoutIn(p ? frameOf(*p) : RectFrame{}, positionGiven);
}

void RectTransform::applyLayoutIn(const RectFrame& parent, bool positionGiven) {
    Transform& t = transform();
    const glm::vec3 local = t.localPosition();
    const glm::vec2 reference = anchorReference(parent);
    // If both the transform and anchoredPosition changed since the last layout, anchoredPosition
    // wins. With a reference of 5, a local x moved from 15 to 35 turns an anchored x of 10 into
    // 30.
    if (!positionGiven && laidOut_ && anchoredPosition == writtenAnchored_ && glm::vec2(local) != writtenLocal_)
        anchoredPosition = glm::vec2(local) - reference;
    const glm::vec2 placed = reference + anchoredPosition;
    t.setLocalPosition(glm::vec3(placed, local.z));
    writtenLocal_ = placed;
    writtenAnchored_ = anchoredPosition;
    laidOut_ = true;
}

void RectTransform::layoutSubtree() {
    applyLayout();
    layoutChildren(object());
}

void layoutChildren(Object& object) { layoutChildren(object, frameOf(object)); }

void layoutChildren(Object& object, const RectFrame& frame) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        Object& child = object.child(i);
        if (uiPart<Canvas>(child)) continue;
        RectTransform* rt = uiPart<RectTransform>(child);
        if (rt) rt->applyLayoutIn(frame);
        // Below a child that has no RectTransform the frame is empty, so anchors there all fall on
        // that child's origin.
        layoutChildren(child, rt ? rt->frameIn(frame) : RectFrame{});
    }
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
    anchoredPosition = position;
    // Without the flag, a position equal to the last one laid out would lose to a move made
    // through the transform meanwhile. Children need no layout, as their local positions depend on
    // this element's size and pivot only.
    applyLayout(true);
}

glm::vec2 RectTransform::anchoredPositionNow() {
    applyLayout();
    return anchoredPosition;
}

void RectTransform::setSizeDelta(glm::vec2 size) {
    sizeDelta = size;
    layoutSubtree();
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
    layoutSubtree();
}

void RectTransform::setPivot(glm::vec2 p) {
    pivot = p;
    layoutSubtree();
}

} // namespace sw
