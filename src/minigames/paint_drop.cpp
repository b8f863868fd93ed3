/*
 * Takes the matching pot dropped on its mark, raises the shared count and hides both; a pot of
 * another name only changes fieldname.
 */
#include "minigames/paint_drop.h"

#include "flow/counter.h"
#include "minigames/draggable.h"
#include "minigames/dropped_handle.h"

namespace sw {

SW_REGISTER(PaintDrop) {
    type.field("fieldname", &PaintDrop::fieldname).field("dragObj", &PaintDrop::dragObj);
}

void PaintDrop::onDrop(const PointerEvent& e) {
    Draggable* pot = acceptedHandle<Draggable>(e, fieldname, dragObj);
    if (!pot) return;
    Counter::Count += 1;
    pot->object().setActive(false);
    object().setActive(false);
}

} // namespace sw
