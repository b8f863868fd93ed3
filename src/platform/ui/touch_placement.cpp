#include "platform/ui/touch_placement.h"

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/input/touch_layout.h"
#include "platform/ui/rect_transform.h"

namespace sw {

namespace {
void mirror(RectTransform& rt) {
    // A move made through the transform since the last layout is taken over first, so it is
    // mirrored too rather than lost.
    glm::vec2 position = rt.anchoredPositionNow();
    position.x = -position.x;
    rt.anchorMin.x = 1 - rt.anchorMin.x;
    rt.anchorMax.x = 1 - rt.anchorMax.x;
    std::swap(rt.anchorMin.x, rt.anchorMax.x);
    rt.pivot.x = 1 - rt.pivot.x;
    rt.setAnchoredPosition(position);
    rt.layoutSubtree();
}
} // namespace

void placeTouchControl(Behaviour& control, TouchPlacement& placement) {
    const TouchLayout& layout = TouchLayout::get();
    if (RectTransform* rt = control.object().getComponent<RectTransform>(); rt && placement.mirrored != layout.mirrored()) {
        mirror(*rt);
        placement.mirrored = layout.mirrored();
    }
    Transform& t = control.transform();
    if (!placement.baseScale) placement.baseScale = t.localScale();
    t.setLocalScale(*placement.baseScale * layout.scale());
}

} // namespace sw
