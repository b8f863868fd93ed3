/*
 * Sets each button's canvas group after every frame by whether any covering object is active,
 * leaving the buttons' own active state alone.
 */
#include "flow/in_play_buttons.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/ui/canvas.h"

namespace sw {

SW_REGISTER(InPlayButtons) {
    type.field("Buttons", &InPlayButtons::Buttons).field("CoveredBy", &InPlayButtons::CoveredBy);
}

// onAfterFrame() uses each button's group without checking for it, so the groups must exist before
// its first call, made here.
void InPlayButtons::onFirstFrame() {
    for (Ref<Object>& button : Buttons)
        if (!button->getComponent<CanvasGroup>()) button->addComponent<CanvasGroup>();
    onAfterFrame();
}

bool InPlayButtons::covered() const {
    return std::any_of(CoveredBy.begin(), CoveredBy.end(),
                       [](const Ref<Object>& scene) { return scene->activeInHierarchy(); });
}

void InPlayButtons::onAfterFrame() {
    const bool away = covered();
    for (Ref<Object>& button : Buttons) {
        CanvasGroup& group = *button->getComponent<CanvasGroup>();
        group.alpha = away ? 0.0f : 1.0f;
        group.blocksRaycasts = !away;
    }
}

} // namespace sw
