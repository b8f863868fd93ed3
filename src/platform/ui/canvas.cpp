#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/input/screen.h"
#include "platform/ui/rect_transform.h"

namespace sw {

namespace {
std::vector<Canvas*>& runningCanvases() {
    static std::vector<Canvas*> list;
    return list;
}

} // namespace

SW_REGISTER(Canvas) {
    type.field("sortOrder", &Canvas::sortOrder)
        .field("referenceWidth", &Canvas::referenceWidth)
        .field("referenceHeight", &Canvas::referenceHeight)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .classState([] { runningCanvases().clear(); });
}

SW_REGISTER(CanvasGroup) {
    type.field("alpha", &CanvasGroup::alpha).field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

float Canvas::scaleFactor() const {
    if (referenceWidth <= 0 || referenceHeight <= 0) return 1.0f;
    const glm::vec2 screen = Screen::get().size();
    // Blended on a log scale, so that a screen twice as wide and half as high keeps scale 1.
    const float byWidth = std::log2(screen.x / referenceWidth);
    const float byHeight = std::log2(screen.y / referenceHeight);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

glm::vec2 Canvas::size() const { return Screen::get().size() / scaleFactor(); }

void Canvas::applyLayout() {
    const RectTransform* rt = object().getComponent<RectTransform>();
    const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    const float s = scaleFactor();
    Transform& t = transform();
    // Placed in world terms, so that a canvas carried by a machine (its controls) stays on the
    // screen wherever a level parks the machine.
    t.setPosition(glm::vec3(pivot * Screen::get().size(), 0.0f));
    t.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.setLocalScale(glm::vec3(s, s, 1.0f));
}

void Canvas::onEnable() { runningCanvases().push_back(this); }

void Canvas::onDisable() {
    auto& list = runningCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<Canvas*>& Canvas::inDrawOrder() {
    // Built again on each call into the same list, so that a steady frame needs no memory: scene
    // order from the world, then sort order, keeping scene order among equals.
    static std::vector<Canvas*> order;
    static std::vector<Behaviour*> running;
    running.clear();
    for (Canvas* c : runningCanvases())
        if (c->isActiveAndEnabled()) running.push_back(c);
    if (!running.empty()) running.front()->object().world()->sortInSceneOrder(running);
    order.clear();
    for (Behaviour* b : running) {
        auto* c = static_cast<Canvas*>(b);
        auto at = order.end();
        while (at != order.begin() && (*(at - 1))->sortOrder > c->sortOrder) --at;
        order.insert(at, c);
    }
    return order;
}

void layoutCanvases() {
    for (Canvas* c : Canvas::inDrawOrder()) {
        c->applyLayout();
        layoutChildren(c->object(), canvasFrame(*c));
    }
}

} // namespace sw
