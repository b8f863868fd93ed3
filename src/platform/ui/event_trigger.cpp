#include "platform/ui/event_trigger.h"

namespace sw {

SW_REGISTER(EventTrigger) {
    type.field("pointerDown", &EventTrigger::pointerDown)
        .field("pointerUp", &EventTrigger::pointerUp)
        .field("pointerClick", &EventTrigger::pointerClick)
        .field("pointerEnter", &EventTrigger::pointerEnter)
        .field("pointerExit", &EventTrigger::pointerExit);
}

// Taken by value: a bound call may change the list it came from.
void EventTrigger::run(std::vector<MethodBinding> calls) {
    for (const MethodBinding& call : calls) invokeBinding(call);
}

} // namespace sw
