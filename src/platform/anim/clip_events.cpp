/*
 * Finds the methods a clip event names on a receiver's behaviours and calls them. The check made
 * at binding time and the call itself share methodFor, so both follow the same rule.
 */
#include "platform/anim/clip_events.h"

#include "platform/core/object.h"

namespace sw {

namespace {
const MethodInfo* methodFor(const ClipEvent& event, const Component& c) {
    if (c.destroyPending() || !dynamic_cast<const Behaviour*>(&c)) return nullptr;
    const MethodInfo* m = c.type().findMethod(event.method);
    // An event with an argument doesn't match a method without one, nor the other way round.
    return m && m->takesInt == event.argument.has_value() ? m : nullptr;
}
} // namespace

bool hasEventReceiver(const ClipEvent& event, const Object& receiver) {
    for (const auto& c : receiver.components())
        if (methodFor(event, *c)) return true;
    return false;
}

void callClipEvent(const ClipEvent& event, Object& receiver) {
    // A method may add or remove components; those added meanwhile are not called this time.
    const std::size_t count = receiver.components().size();
    std::vector<Ref<Component>> targets;
    targets.reserve(count);
    for (const auto& c : receiver.components()) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        // Resolved and matched again just before the call, since an earlier method may have
        // destroyed this component.
        Component* c = ref.get();
        if (const MethodInfo* m = c ? methodFor(event, *c) : nullptr) m->call(*c, event.argument.value_or(0));
    }
}

} // namespace sw
