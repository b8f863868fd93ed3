/*
 * Turns pointer events into a button's pressed state and its clicks. Held pointers are kept as a
 * list of ids that the tint depends on, while a pointer click and a direct call to click() share
 * one path that runs scene bindings before code listeners.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/ui/ui_parts.h"

namespace sw {

SW_REGISTER(Button) {
    type.field("interactable", &Button::interactable)
        .field("normalColor", &Button::normalColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor)
        .optionalField("targetGraphic", &Button::targetGraphic)
        .field("onClick", &Button::onClick);
}

Graphic* Button::graphic() const {
    if (targetGraphic) return targetGraphic.get();
    return uiPart<Graphic>(object());
}

Color Button::tint() const {
    if (!interactable) return disabledColor;
    return pressed() ? pressedColor : normalColor;
}

// A pointer still listed here would leave the button looking pressed when it is enabled again.
void Button::onDisable() { pressedBy_.clear(); }

void Button::onPointerDown(const PointerEvent& e) {
    if (interactable) pressedBy_.push_back(e.pointer);
}

// Does not ask for interactable, so a button switched off in mid-press still lets go of its
// pointer.
void Button::onPointerUp(const PointerEvent& e) {
    pressedBy_.erase(std::remove(pressedBy_.begin(), pressedBy_.end(), e.pointer), pressedBy_.end());
}

void Button::onPointerClick(const PointerEvent&) { click(); }

void Button::click() {
    if (!interactable) return;
    // Copied: a bound call may change the button's bindings.
    const std::vector<MethodBinding> bound = onClick;
    for (const MethodBinding& binding : bound) invokeBinding(binding);
    listeners_.invoke();
}

} // namespace sw
