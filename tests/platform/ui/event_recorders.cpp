/*
 * Turns pointer events into log lines of the form "name event", so a test can compare a whole
 * sequence in order. The drag recorder also behaves like a movable piece: it follows the pointer,
 * stops taking hits while it is dragged and then returns home. The drop recorder names what it
 * received and can hide it.
 */
#include "event_recorders.h"

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"

namespace sw::test {

SW_REGISTER(PressLog) {}
SW_REGISTER(DragLog) { type.field("home", &DragLog::home); }
SW_REGISTER(DropLog) { type.field("takesPiece", &DropLog::takesPiece); }

namespace {
void say(const Component& c, const std::string& what) { log(c.object().name + " " + what); }
} // namespace

void PressLog::onPointerDown(const PointerEvent&) { say(*this, "down"); }
void PressLog::onPointerUp(const PointerEvent&) { say(*this, "up"); }
void PressLog::onPointerClick(const PointerEvent&) { say(*this, "click"); }
void PressLog::onPointerEnter(const PointerEvent&) { say(*this, "enter"); }
void PressLog::onPointerExit(const PointerEvent&) { say(*this, "exit"); }

// Overwrites any home set before the first frame with the position at that time.
void DragLog::onFirstFrame() { home = transform().position(); }
void DragLog::onBeginDrag(const PointerEvent& e) {
    say(*this, "begin drag at " + num(e.position.x) + " " + num(e.position.y));
    // Hits pass through the piece under the finger to the target below it.
    if (auto* g = object().getComponent<Graphic>()) g->raycastTarget = false;
}
void DragLog::onDrag(const PointerEvent& e) {
    transform().setPosition(glm::vec3(e.position, 0.0f));
    say(*this, "drag");
}
// Undoes both changes of the drag. Without the last line the piece could not be hit, and so not
// dragged, a second time.
void DragLog::onEndDrag(const PointerEvent&) {
    say(*this, "end drag");
    transform().setPosition(home);
    if (auto* g = object().getComponent<Graphic>()) g->raycastTarget = true;
}

// The event may carry no dragged object, so both uses check for it.
void DropLog::onDrop(const PointerEvent& e) {
    say(*this, "drop of " + (e.dragged ? e.dragged->name : std::string("nothing")));
    if (takesPiece && e.dragged) e.dragged->setActive(false);
}

} // namespace sw::test
