/*
 * Each function adds the components, fills in their layout fields and then lays the object out, so
 * the caller gets it already in place.
 */
#include "platform/ui/ui_factory.h"

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace sw {

Object& createCanvas(World& world, std::string name, int sortOrder) {
    Object& o = world.create(std::move(name));
    o.addComponent<RectTransform>();
    o.addComponent<Canvas>().sortOrder = sortOrder;
    o.getComponent<Canvas>()->applyLayout();
    return o;
}

Object& createElement(Object& parent, std::string name, Rect rect) {
    Object& o = parent.addChild(std::move(name));
    RectTransform& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = glm::vec2(0.0f);
    rt.pivot = glm::vec2(0.5f);
    // A rectangle from (10, 20) to (50, 40) gives the position (30, 30) and the size (40, 20).
    rt.anchoredPosition = rect.centre();
    rt.sizeDelta = rect.size();
    rt.layoutSubtree();
    return o;
}

} // namespace sw
