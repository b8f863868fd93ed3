/*
 * Implements the calls on a tween handle. Each one first looks up the live record through
 * TweenSystem::find and touches system_ only when that succeeds, so a handle whose tween has ended
 * does nothing. The setters return the handle, which lets calls be chained.
 */
#include "platform/tween/tween_handle.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include "platform/core/object.h"
#include "platform/tween/tween_system.h"

namespace sw {

Tween Tween::ease(Ease e) const {
    if (auto* r = TweenSystem::find(*this)) r->ease = e;
    return *this;
}

Tween Tween::snap(bool on) const {
    if (auto* r = TweenSystem::find(*this)) r->snap = on;
    return *this;
}

Tween Tween::onComplete(Completion call) const {
    if (auto* r = TweenSystem::find(*this)) system_->recordOf(*r).completion = std::move(call);
    return *this;
}

// The method is looked up now, so a wrong name throws here and not when the tween completes.
Tween Tween::onComplete(Behaviour& behaviour, std::string_view method) const {
    const MethodInfo* m = behaviour.type().findMethod(method);
    if (!m || m->takesInt)
        throw std::logic_error(behaviour.type().name + " has no method " + std::string(method) +
                               " without arguments to call when a tween completes");
    // Captures a handle, not the behaviour, and resolves it at completion: a behaviour destroyed
    // by then is skipped.
    return onComplete([target = behaviour.handle(), m] {
        auto* c = static_cast<Component*>(HandleTable::get().resolve(target, HandleTable::Kind::Component));
        if (c && !c->destroyPending() && !c->object().destroyPending()) m->call(*c, 0);
    });
}

bool Tween::active() const { return TweenSystem::find(*this) != nullptr; }

void Tween::kill() const {
    if (auto* r = TweenSystem::find(*this)) system_->end(*r);
}

bool Tween::await_suspend(std::coroutine_handle<> h) const {
    auto* r = TweenSystem::find(*this);
    // Returning false resumes the sequence at once, since an ended tween would never wake it.
    if (!r) return false;
    auto& record = system_->recordOf(*r);
    // The record has room for one waiter, and a second would overwrite the first.
    assert(!record.hasWaiter && "one sequence at a time waits for a tween");
    record.waiter = wait::suspendUntilWoken(h);
    record.hasWaiter = true;
    return true;
}

} // namespace sw
