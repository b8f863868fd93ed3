#pragma once
// The level's own buttons, wired by a mission starter on its first frame: a click runs one of the
// starter's handlers while the starter is there.
#include "platform/core/handle.h"
#include "platform/ui/button.h"

namespace sw {

template <class Starter>
void wireButton(Button& button, Starter& starter, void (Starter::*handler)()) {
    button.addListener([target = Ref<Starter>(&starter), handler] {
        if (Starter* s = target.get()) (s->*handler)();
    });
}

} // namespace sw
