#include "platform/ui/ui_elements.h"

#include <unordered_map>

#include <glm/matrix.hpp>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_parts.h"

namespace sw {

namespace {
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// What a walk down a canvas carries from an object to its children, so that no element climbs
// back up to the canvas for its place, size or opacity.
struct Above {
    glm::mat4 world;
    RectFrame frame;
    float alpha;
    bool blocks;
};

// Visits the graphics of a canvas in draw order, or from the top when `fromTop`, until the visitor
// returns false. The visitor gets the element as far as the walk knows it (no button tint).
template <class Visit>
bool walk(Object& o, Canvas& canvas, const Above& above, bool fromTop, Visit& visit) {
    if (!o.activeInHierarchy()) return true;
    Above here = above;
    RectTransform* rect = uiPart<RectTransform>(o);
    if (&o == &canvas.object()) {
        here.world = o.transform().worldMatrix();
        here.frame = canvasFrame(canvas);
    } else {
        if (uiPart<Canvas>(o)) return true;   // a nested canvas draws on its own
        here.world = above.world * o.transform().localMatrix();
        here.frame = rect ? rect->frameIn(above.frame) : RectFrame{};
    }
    if (auto* group = uiPart<CanvasGroup>(o)) {
        here.alpha *= group->alpha;
        here.blocks = here.blocks && group->blocksRaycasts;
    }
    auto graphics = [&] {
        if (!rect) return true;
        const auto& components = o.components();
        for (std::size_t k = 0, n = components.size(); k < n; ++k) {
            Component& c = *components[fromTop ? n - 1 - k : k];
            if (!isPart<Graphic>(c)) continue;
            auto* g = static_cast<Graphic*>(&c);
            if (!g->isActiveAndEnabled()) continue;
            UiElement e{g, rect, &canvas, here.world, rectAround(here.frame.size, here.frame.pivot), {}, here.alpha, here.blocks, g->color};
            if (!visit(e)) return false;
        }
        return true;
    };
    if (!fromTop && !graphics()) return false;
    for (std::size_t k = 0, n = o.childCount(); k < n; ++k)
        if (!walk(o.child(fromTop ? n - 1 - k : k), canvas, here, fromTop, visit)) return false;
    return fromTop ? graphics() : true;
}

const Above kTop{glm::mat4(1.0f), RectFrame{}, 1.0f, true};

void runningButtons(Object& o, const Canvas& canvas, std::vector<Button*>& out) {
    if (!o.activeInHierarchy() || (&o != &canvas.object() && uiPart<Canvas>(o))) return;
    for (auto& c : o.components())
        if (isPart<Button>(*c) && static_cast<Button*>(c.get())->isActiveAndEnabled()) out.push_back(static_cast<Button*>(c.get()));
    for (std::size_t i = 0; i < o.childCount(); ++i) runningButtons(o.child(i), canvas, out);
}
} // namespace

void collectUiElements(Canvas& canvas, std::vector<UiElement>& out) {
    const std::size_t first = out.size();
    auto add = [&](UiElement& e) {
        e.screenRect = transformedBounds(e.world, e.localRect);
        out.push_back(e);
        return true;
    };
    walk(canvas.object(), canvas, kTop, false, add);
    // A button may show a graphic anywhere in its canvas, before or after it in scene order.
    std::unordered_map<const Graphic*, std::size_t> at;
    at.reserve(out.size() - first);
    for (std::size_t i = first; i < out.size(); ++i) at[out[i].graphic] = i;
    std::vector<Button*> buttons;
    runningButtons(canvas.object(), canvas, buttons);
    for (Button* b : buttons) {
        auto it = at.find(b->graphic());
        if (it != at.end()) out[it->second].color = times(out[it->second].color, b->tint());
    }
}

std::vector<UiElement> collectUiElements() {
    std::vector<UiElement> out;
    for (Canvas* c : Canvas::inDrawOrder()) collectUiElements(*c, out);
    return out;
}

Object* raycastUi(glm::vec2 screenPoint) {
    const std::vector<Canvas*>& canvases = Canvas::inDrawOrder();
    Object* hit = nullptr;
    auto test = [&](UiElement& e) {
        if (!e.graphic->raycastTarget || !e.blocksRaycasts) return true;
        // Into the element's own plane, so that a turned or scaled element is hit where it is drawn.
        const glm::vec4 local = glm::inverse(e.world) * glm::vec4(screenPoint, e.world[3].z, 1.0f);
        if (!e.localRect.contains(glm::vec2(local))) return true;
        hit = &e.graphic->object();
        return false;
    };
    for (auto c = canvases.rbegin(); c != canvases.rend() && !hit; ++c) walk((*c)->object(), **c, kTop, true, test);
    return hit;
}

} // namespace sw
