/*
 * Polls the axes every frame and deactivates its own object at the first non-zero one; nothing
 * here shows it again.
 */
#include "minigames/hint_until_moved.h"

#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"

namespace sw {

SW_REGISTER(HintUntilMoved) { type.field("axes", &HintUntilMoved::axes); }

void HintUntilMoved::onFrame(float) {
    for (const std::string& axis : axes) {
        if (VirtualAxes::get().value(axis) != 0) {
            object().setActive(false);
            return;
        }
    }
}

} // namespace sw
