#pragma once
// A mark on the paint tray: the right paint pot dropped on it counts in Counter::Count, and pot
// and mark go away. Which level, if any, ends on these counts is the mission's business.
#include <string>

#include "platform/core/component.h"
#include "platform/input/pointer_event.h"

namespace sw {

class Object;

class PaintDrop : public Behaviour, public DropHandler {
    SW_TYPE(PaintDrop, Behaviour)
public:
    std::string fieldname;
    Ref<Object> dragObj;

    void onDrop(const PointerEvent& e) override;
};

} // namespace sw
