#include "platform/ui/canvas.h"

#include <algorithm>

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

bool drawsAfter(const Canvas& a, const Canvas& b) {
    if (a.topLayer != b.topLayer) return a.topLayer;
    return a.sortOrder > b.sortOrder;
}
} // namespace

SW_REGISTER(Canvas) {
    type.field("sortOrder", &Canvas::sortOrder)
        .field("referenceWidth", &Canvas::referenceWidth)
        .field("referenceHeight", &Canvas::referenceHeight)
        .classState([] { runningCanvases().clear(); });
}

SW_REGISTER(CanvasGroup) {
    type.field("alpha", &CanvasGroup::alpha).field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

float Canvas::scaleFactor() const {
    if (referenceWidth <= 0 || referenceHeight <= 0) return 1.0f;
    const glm::vec2 screen = Screen::get().size();
    // The smaller of the two ratios, so that the whole reference resolution fits the screen: a
    // phone's low, wide screen gains room at the sides rather than losing the top and bottom.
    return std::min(screen.x / referenceWidth, screen.y / referenceHeight);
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
    // order from the world, then layer and sort order, keeping scene order among equals.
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
        while (at != order.begin() && drawsAfter(**(at - 1), *c)) --at;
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
