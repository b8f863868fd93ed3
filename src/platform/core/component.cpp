/*
 * Ties each component's handle to its lifetime and passes a behaviour's requests on: enabling goes
 * to the world, delayed calls and sequences to the current engine's scheduler. The behaviour
 * itself goes along as the key by which its calls and sequences are cancelled. Changing the flag
 * or starting a sequence needs an owning object.
 */
#include "platform/core/component.h"

#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace sw {

SW_REGISTER(Component) {}
SW_REGISTER(Behaviour) {}

Component::Component() : handle_(HandleTable::get().acquire(this, HandleTable::Kind::Component)) {}
// Sharing the source's handle would make both destructors release one slot.
Component::Component(const Component&) : Component() {}
Component::~Component() { HandleTable::get().release(handle_); }

Transform& Component::transform() const { return object().transform(); }

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already new when the world hears of it.
    if (World* w = object().world()) w->behaviourEnabledChanged(*this);
}

Engine& Behaviour::engine() const { return Engine::current(); }

void Behaviour::invoke(std::string_view method, float delay) {
    const MethodInfo* m = type().findMethod(method);
    if (!m || m->takesInt)
        throw std::logic_error(type().name + " has no method " + std::string(method) + " without arguments to call later");
    engine().scheduler().addDelayedCall(*this, *m, secondsAsWritten(delay));
}

void Behaviour::cancelInvokes() { engine().scheduler().cancelDelayedCalls(*this); }

SequenceId Behaviour::startSequence(Task task) {
    // The enabled flag isn't tested here.
    if (!object().activeInHierarchy()) {
        log("Sequence not started: " + object().path() + " is inactive");
        return 0;
    }
    return engine().scheduler().start(*this, std::move(task));
}

void Behaviour::stopSequence(SequenceId id) { engine().scheduler().stop(id); }
void Behaviour::stopSequences() { engine().scheduler().stopAllOf(*this); }

} // namespace sw
