#pragma once
// The drag handle of the brick and paint trays: besides moving its picture (see DragHandle), it
// hides the tutorial hint once the player really drags, and shows the pile picture while the
// piece is away from home.
#include "minigames/drag_handle.h"

namespace sw {

class Draggable : public DragHandle {
    SW_TYPE(Draggable, DragHandle)
public:
    // The tutorial hint (a pointing hand); hidden at the first move of a drag, not at the press.
    Ref<Object> Tutorail;
    // Shown while the piece is dragged, hidden again when it is home.
    Ref<Object> Pile;

protected:
    void whileDragging() override;
    void arrivedHome() override;
};

} // namespace sw
