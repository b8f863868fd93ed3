/*
 * Switches off each listed object whenever its own is enabled; nothing here restores them.
 */
#include "missions/hide_when_shown.h"

#include "platform/core/object.h"

namespace sw {

SW_REGISTER(HideWhenShown) { type.field("Hide", &HideWhenShown::Hide); }

void HideWhenShown::onEnable() {
    for (Ref<Object>& object : Hide) object->setActive(false);
}

} // namespace sw
