/*
 * Works out from the three lists, after every frame, whether the mark should be up. An empty list
 * sets no condition, so with all three empty the mark is shown.
 */
#include "missions/show_while.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace sw {

SW_REGISTER(ShowWhile) {
    type.field("Show", &ShowWhile::Show)
        .field("WhileShown", &ShowWhile::WhileShown)
        .field("WhileHidden", &ShowWhile::WhileHidden)
        .field("WhileReady", &ShowWhile::WhileReady);
}

void ShowWhile::onAfterFrame() {
    // An object that is on under a hidden parent counts as hidden.
    auto showing = [](const Ref<Object>& o) { return o->activeInHierarchy(); };
    auto ready = [](const Ref<Button>& b) { return b->interactable; };
    const bool up = std::all_of(WhileShown.begin(), WhileShown.end(), showing) &&
                    std::none_of(WhileHidden.begin(), WhileHidden.end(), showing) &&
                    std::all_of(WhileReady.begin(), WhileReady.end(), ready);
    if (Show->activeSelf() != up) Show->setActive(up);
}

} // namespace sw
