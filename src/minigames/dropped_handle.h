#pragma once
// Which piece a drop target was given: the handle of the target's kind on the object that this
// pointer was dragging, when this pointer is the one carrying it. Each finger's drop carries its
// own dragged object, so two pieces dropped at once never stand in for each other, and a second
// finger that only touched a piece another finger carries gives nothing.
#include <string>

#include "platform/core/object.h"
#include "platform/input/pointer_event.h"

namespace sw {

template <class Handle>
Handle* droppedHandle(const PointerEvent& e) {
    Object* dragged = e.dragged.get();
    Handle* handle = dragged ? dragged->getComponent<Handle>() : nullptr;
    return handle && handle->draggedBy(e.pointer) ? handle : nullptr;
}

// The dropped handle when its name is that of the piece the target takes (it is then marked as
// taken), else nullptr. A handle of the target's kind leaves its name in `fieldname` either way.
template <class Handle>
Handle* acceptedHandle(const PointerEvent& e, std::string& fieldname, const Ref<Object>& dragObj) {
    Handle* handle = droppedHandle<Handle>(e);
    if (!handle) return nullptr;
    fieldname = handle->object().name;
    if (fieldname != dragObj->name) return nullptr;
    handle->markTaken();
    return handle;
}

} // namespace sw
