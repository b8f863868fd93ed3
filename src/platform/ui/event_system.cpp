/*
 * Turns raw pointer input into handler calls on objects. handle() drives one record per pointer
 * through press, move and release: press() picks the targets that the later phases use, and
 * release() clears them. Overlays are asked first at a press, and one that takes it gets the
 * pointer's moves and release in place of the objects below. hover() runs along the way to keep
 * enter and exit calls in step with what lies under the pointer.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/ui/canvas.h"
#include "platform/ui/handler_dispatch.h"
#include "platform/ui/ui_elements.h"

namespace sw {

namespace {
// The object a drag moves: the first one upwards that handles drag begin or drag moves.
Object* findDragTarget(Object* hit) {
    for (Object* o = hit; o; o = o->parent())
        if (hasHandler<DragHandler>(*o) || hasHandler<BeginDragHandler>(*o)) return o;
    return nullptr;
}
} // namespace

void EventSystem::addOverlay(OverlayHitTest& overlay) { overlays_.push_back(&overlay); }

void EventSystem::removeOverlay(OverlayHitTest& overlay) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), &overlay), overlays_.end());
    // A press it held stays away from the game until its release.
    for (auto& [id, p] : pointers_)
        if (p.overlay == &overlay) p.overlay = nullptr;
}

void EventSystem::addWorldHitTest(WorldHitTest& test) { worldHitTests_.push_back(&test); }

void EventSystem::removeWorldHitTest(WorldHitTest& test) {
    worldHitTests_.erase(std::remove(worldHitTests_.begin(), worldHitTests_.end(), &test), worldHitTests_.end());
}

// UI wins over the world, and among the world tests the one added first wins.
Object* EventSystem::raycast(glm::vec2 screenPoint) const {
    if (Object* ui = raycastUi(screenPoint)) return ui;
    for (WorldHitTest* test : worldHitTests_)
        if (Object* hit = test->hitTest(screenPoint)) return hit;
    return nullptr;
}

OverlayHitTest* EventSystem::overlayAt(glm::vec2 point) const {
    // Walks backwards, so where overlays overlap the one added last takes the pointer.
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->takesPointer(point)) return *it;
    return nullptr;
}

bool EventSystem::pressed(int pointer) const {
    auto it = pointers_.find(pointer);
    return it != pointers_.end() && it->second.down;
}

bool EventSystem::dragging(int pointer) const {
    auto it = pointers_.find(pointer);
    return it != pointers_.end() && it->second.dragging;
}

PointerEvent EventSystem::event(const Pointer& p, Object* hit) const {
    PointerEvent e;
    e.pointer = p.id;
    e.position = p.position;
    e.delta = p.delta;
    e.pressPosition = p.pressPosition;
    e.hit = hit;
    e.pressed = p.pressTarget;
    // Stays unset until the drag has begun, though the press has already chosen a drag target.
    if (p.dragging) e.dragged = p.dragTarget;
    return e;
}

void EventSystem::handle(const PointerInput& input) {
    // Handlers of earlier events may have moved, shown or hidden elements.
    layoutCanvases();
    // Creates the record the first time a pointer is seen; the mouse keeps its record between
    // presses, other pointers lose theirs once they are up.
    Pointer& p = pointers_[input.pointer];
    p.id = input.pointer;
    switch (input.phase) {
    case PointerPhase::Down:
        if (p.down) move(p, input.position);   // already pressed: the press goes on
        else press(p, input.position);
        break;
    case PointerPhase::Move:
        move(p, input.position);
        break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
        // A release at a new place counts as a move first, so a quick swipe with no move event
        // between can still start a drag and lose its click.
        if (input.position != p.position) move(p, input.position);
        if (p.down) release(p, input.phase == PointerPhase::Cancel);
        break;
    }
    // A lifted finger is gone: what it was over sees it leave.
    if (input.pointer != kMousePointer && !p.down) {
        hover(p, nullptr);
        pointers_.erase(input.pointer);
    }
}

void EventSystem::press(Pointer& p, glm::vec2 at) {
    p.down = true;
    p.position = p.pressPosition = at;
    p.delta = glm::vec2(0.0f);
    p.dragging = false;
    if (OverlayHitTest* overlay = overlayAt(at)) {
        p.overlayPress = true;
        p.overlay = overlay;
        // The overlay now covers whatever was hovered, so those objects see the pointer leave
        // before the overlay gets its press.
        hover(p, nullptr);
        overlay->overlayPointerDown(p.id, at);
        return;
    }
    Object* hit = raycast(at);
    hover(p, hit);
    // Each target is searched for separately from the hit upwards, so a button inside a draggable
    // list can take the press and click while the list takes the drag.
    p.pressTarget = findHandlerUp<PointerDownHandler>(hit);
    p.clickTarget = findHandlerUp<PointerClickHandler>(hit);
    p.dragTarget = findDragTarget(hit);
    p.eligibleForClick = true;
    const PointerEvent e = event(p, hit);
    deliver<PointerDownHandler>(p.pressTarget.get(), [&](PointerDownHandler& h) { h.onPointerDown(e); });
}

void EventSystem::move(Pointer& p, glm::vec2 to) {
    p.delta = to - p.position;
    p.position = to;
    if (p.overlayPress) {
        // The overlay is null if it was removed during the press; the move is then swallowed, not
        // passed to what lies below.
        if (p.overlay) p.overlay->overlayPointerMove(p.id, to);
        return;
    }
    Object* hit = overlayAt(to) ? nullptr : raycast(to);
    // A pointer other than the mouse hovers only while it is down.
    if (p.id == kMousePointer || p.down) hover(p, hit);
    if (!p.down) return;
    if (p.delta != glm::vec2(0.0f)) {
        const PointerEvent e = event(p, hit);
        deliver<PointerMoveHandler>(p.pressTarget.get(), [&](PointerMoveHandler& h) { h.onPointerMove(e); });
    }
    // Distance is measured from the press point, not from the last move, so many small steps add
    // up to a drag. Crossing the threshold gives up the click for good, even if the pointer comes
    // back, and the same move delivers both the drag's begin and its first step.
    if (!p.dragging && p.dragTarget && glm::distance(to, p.pressPosition) >= kDragThreshold) {
        p.dragging = true;
        p.eligibleForClick = false;
        const PointerEvent e = event(p, hit);
        deliver<BeginDragHandler>(p.dragTarget.get(), [&](BeginDragHandler& h) { h.onBeginDrag(e); });
    }
    if (p.dragging) {
        const PointerEvent e = event(p, hit);
        deliver<DragHandler>(p.dragTarget.get(), [&](DragHandler& h) { h.onDrag(e); });
    }
}

void EventSystem::release(Pointer& p, bool cancelled) {
    p.down = false;
    if (p.overlayPress) {
        if (p.overlay) p.overlay->overlayPointerUp(p.id, p.position);
        p.overlayPress = false;
        p.overlay = nullptr;
        return;
    }
    Object* hit = raycast(p.position);
    // Built while dragging is still set, so the drop and drag end calls can see the dragged
    // object.
    const PointerEvent e = event(p, hit);
    deliver<PointerUpHandler>(p.pressTarget.get(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
    // Compares click handlers, not hit objects: pressing a button's icon and releasing over its
    // label still clicks, because both lead up to the same button.
    if (!cancelled && p.eligibleForClick && p.clickTarget && findHandlerUp<PointerClickHandler>(hit) == p.clickTarget.get())
        deliver<PointerClickHandler>(p.clickTarget.get(), [&](PointerClickHandler& h) { h.onPointerClick(e); });
    if (p.dragging) {
        if (!cancelled)
            deliver<DropHandler>(findHandlerUp<DropHandler>(hit), [&](DropHandler& h) { h.onDrop(e); });
        // A drop handler that hid the dragged object keeps the drag end from it.
        deliver<EndDragHandler>(p.dragTarget.get(), [&](EndDragHandler& h) { h.onEndDrag(e); });
    }
    p.pressTarget = nullptr;
    p.clickTarget = nullptr;
    p.dragTarget = nullptr;
    p.eligibleForClick = false;
    p.dragging = false;
}

void EventSystem::hover(Pointer& p, Object* hit) {
    // Compares the chains of ancestors before and after. Going from one child to its sibling, the
    // first child gets an exit and the second an enter, while their shared parent, being in both
    // chains, hears nothing.
    std::vector<Object*> now;
    for (Object* o = hit; o; o = o->parent()) now.push_back(o);
    std::vector<Object*> before;
    for (const Ref<Object>& r : p.hovered)
        if (Object* o = r.get()) before.push_back(o);
    auto contains = [](const std::vector<Object*>& list, Object* o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    const PointerEvent e = event(p, hit);
    for (Object* o : before)
        if (!contains(now, o)) deliver<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.onPointerExit(e); });
    for (Object* o : now)
        if (!contains(before, o)) deliver<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.onPointerEnter(e); });
    p.hovered.clear();
    for (Object* o : now) p.hovered.emplace_back(o);
}

} // namespace sw
