/*
 * Registers two handles without fields of their own, since DragHandle supplies their behaviour.
 */
#include "minigames/plain_drag_handles.h"

namespace sw {

SW_REGISTER(Brush) {}
SW_REGISTER(PipesDrag) {}

} // namespace sw
