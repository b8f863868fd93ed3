#pragma once
// Finding the handlers of one kind of pointer event on an object, or up its parents, and calling
// them. A component takes events while it runs: an enabled behaviour on an active object (or a
// plain component on an active object). Handlers are collected before the first is called and
// checked again before each call, so one that hides or destroys another stops its event.
#include <vector>

#include "platform/core/object.h"

namespace sw {

inline bool receivesEvents(const Component& c) {
    if (c.destroyPending() || !c.object().activeInHierarchy()) return false;
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return !b || b->isActiveAndEnabled();
}

template <class Handler>
bool hasHandler(const Object& o) {
    for (auto& c : o.components())
        if (dynamic_cast<Handler*>(c.get()) && receivesEvents(*c)) return true;
    return false;
}

// The first object from `from` upwards with a running handler of this kind.
template <class Handler>
Object* findHandlerUp(Object* from) {
    for (Object* o = from; o; o = o->parent())
        if (hasHandler<Handler>(*o)) return o;
    return nullptr;
}

template <class Handler, class Call>
void deliver(Object* target, Call&& call) {
    if (!target) return;
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        if (c && receivesEvents(*c)) call(*dynamic_cast<Handler*>(c));
    }
}

} // namespace sw
