#pragma once
// Which piece a drop target was given: the handle of the target's kind on the object that this
// pointer was dragging. Each finger's drop carries its own dragged object, so two pieces dropped
// at once never stand in for each other.
#include <string>

#include "platform/core/object.h"
#include "platform/input/pointer_event.h"

namespace sw {

template <class Handle>
Handle* droppedHandle(const PointerEvent& e) {
    Object* dragged = e.dragged.get();
    return dragged ? dragged->getComponent<Handle>() : nullptr;
}

// The dropped handle when its name is that of the piece the target takes, else nullptr. A handle
// of the target's kind leaves its name in `fieldname` either way.
template <class Handle>
Handle* acceptedHandle(const PointerEvent& e, std::string& fieldname, const Ref<Object>& dragObj) {
    Handle* handle = droppedHandle<Handle>(e);
    if (!handle) return nullptr;
    fieldname = handle->object().name;
    return fieldname == dragObj->name ? handle : nullptr;
}

} // namespace sw
