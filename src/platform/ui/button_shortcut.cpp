#include "platform/ui/button_shortcut.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/tap_reach.h"
#include "platform/ui/ui_parts.h"

namespace sw {

namespace {
std::vector<ButtonShortcut*>& runningShortcuts() {
    static std::vector<ButtonShortcut*> list;
    return list;
}
} // namespace

SW_REGISTER(ButtonShortcut) {
    type.field("key", &ButtonShortcut::key)
        .field("gamepadButton", &ButtonShortcut::gamepadButton)
        .classState([] { runningShortcuts().clear(); });
}

void ButtonShortcut::onCreate() {
    if (!uiPart<Button>(object())) log("ButtonShortcut on " + object().path() + " has no Button beside it; it presses nothing");
}

void ButtonShortcut::onEnable() { runningShortcuts().push_back(this); }

void ButtonShortcut::onDisable() {
    auto& list = runningShortcuts();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool ButtonShortcut::pressedBy(const InputEvent& event) const {
    if (auto* k = std::get_if<KeyInput>(&event)) return k->down && !key.empty() && k->key == key.code;
    if (auto* b = std::get_if<GamepadButtonInput>(&event))
        return b->down && !gamepadButton.empty() && b->button == gamepadButton.button;
    return false;
}

bool ButtonShortcut::tappable() const {
    Button* button = uiPart<Button>(object());
    if (!isActiveAndEnabled() || !button || !button->isActiveAndEnabled() || !button->interactable) return false;
    // Whatever covers the button takes its key as well.
    return tapReaches(object());
}

void ButtonShortcut::pressAll(const InputEvent& event) {
    // Decided before any click: a click may show, hide or remove other shortcuts' buttons, and one
    // key press must not reach a button that its own click brought up.
    std::vector<Ref<Button>> pressed;
    bool laidOut = false;
    for (ButtonShortcut* s : runningShortcuts()) {
        if (!s->pressedBy(event)) continue;
        // A button that came up since the last layout is found where it is drawn this frame.
        if (!laidOut) layoutCanvases(), laidOut = true;
        if (s->tappable()) pressed.emplace_back(uiPart<Button>(s->object()));
    }
    for (const Ref<Button>& b : pressed)
        if (Button* button = b.get()) button->click();
}

} // namespace sw
