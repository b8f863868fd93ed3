#pragma once
// The drag handles that only move their picture (see DragHandle): the paint brush, which no drop
// target takes, so it always slides home, and the pipes, which the pipe targets take.
#include "minigames/drag_handle.h"

namespace sw {

class Brush : public DragHandle {
    SW_TYPE(Brush, DragHandle)
};

class PipesDrag : public DragHandle {
    SW_TYPE(PipesDrag, DragHandle)
};

} // namespace sw
