#pragma once
// A small handle to a running tween, for chaining settings right after starting it:
//   tween::move(transform(), dropPoint, 1.0f).ease(Ease::Linear).onComplete([this] { land(); });
// and for waiting in a timed sequence: co_await tween::scale(transform(), 0.0f, 0.3f);
// The handle reads inactive once the tween has finished, was killed or lost its target; settings
// made through an inactive handle do nothing.
#include <coroutine>
#include <cstdint>
#include <string_view>

#include "platform/core/component.h"
#include "platform/tween/completion.h"
#include "platform/tween/ease.h"

namespace sw {

class TweenSystem;

class Tween {
public:
    Tween() = default;

    Tween ease(Ease e) const;
    // Rounds the value to whole units on every update (rotations: to whole degrees).
    Tween snap(bool on = true) const;
    // Runs once, after the update that reaches the target; not when the tween is killed or dropped.
    Tween onComplete(Completion call) const;
    // Calls a method of a behaviour, skipped if the behaviour or its object is destroyed by then.
    template <class C>
    Tween onComplete(C& behaviour, void (C::*method)()) const {
        return onComplete([target = Ref<C>(&behaviour), method] {
            if (C* c = target.get(); c && !c->destroyPending() && !c->object().destroyPending()) (c->*method)();
        });
    }
    // The same, by the name under which the method is registered; an unknown name is an error here.
    Tween onComplete(Behaviour& behaviour, std::string_view method) const;

    bool active() const;
    // Stops the tween where it is, without its completion call.
    void kill() const;

    // Awaiting a tween resumes the sequence in the frame after the tween ends, is killed or is dropped.
    bool await_ready() const noexcept { return !active(); }
    bool await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}

private:
    friend class TweenSystem;
    Tween(TweenSystem* system, std::uint32_t index, std::uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}
    TweenSystem* system_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace sw
