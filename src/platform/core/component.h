#pragma once
// Components live on objects. Behaviours are components with an enabled flag and hooks that the
// engine calls in scene order (see engine.cpp for the frame).
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/task.h"
#include "platform/core/type_info.h"

namespace sw {

class Object;
class Transform;
class Engine;
class Collider;
struct Collision;

class Component {
public:
    using Base = Component;
    static const TypeInfo& staticType();
    virtual const TypeInfo& type() const { return staticType(); }

    virtual ~Component();
    Component& operator=(const Component&) = delete;

    Object& object() const { assert(owner_); return *owner_; }
    Transform& transform() const;
    Handle handle() const { return handle_; }
    // Marked for destruction at the end of the frame (or destroyed with its object).
    bool destroyPending() const { return destroyPending_; }

protected:
    Component();
    // A copy (for template instances) gets its own handle and no object yet.
    Component(const Component&);

private:
    friend class Object;
    friend class World;
    Object* owner_ = nullptr;
    Handle handle_;
    bool destroyPending_ = false;
};

class Behaviour : public Component {
    SW_TYPE(Behaviour, Component)
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const { return running_ && !destroyPending(); }

    // Hooks. Override the ones a behaviour needs; the engine calls only those.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onFirstFrame() {}
    virtual void onFrame(float /*dt*/) {}
    virtual void onPhysicsStep() {}
    virtual void onAfterFrame() {}
    virtual void onTriggerEntry(Collider& /*other*/) {}
    virtual void onCollisionEntry(const Collision& /*collision*/) {}
    virtual void onDestroy() {}

    // Calls one of this behaviour's registered methods by name after `delay` seconds of scaled
    // time. An unknown name is a programming error, reported here.
    void invoke(std::string_view method, float delay);
    void cancelInvokes();
    // Runs a timed sequence until its first wait; it goes on in later frames until it ends or its
    // object is deactivated or destroyed.
    SequenceId startSequence(Task task);
    void stopSequence(SequenceId id);
    void stopSequences();

    Engine& engine() const;

private:
    friend class World;
    bool enabled_ = true;
    bool created_ = false;    // onCreate ran
    bool running_ = false;    // onEnable ran and onDisable did not follow
    bool started_ = false;    // onFirstFrame ran
    std::uint32_t sceneIndex_ = 0;   // place in scene order, as of the world's last count
};

namespace detail {
template <class T>
std::uint32_t hookMask() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        std::uint32_t m = 0;
        auto overridden = [&](auto mine, auto base, std::uint32_t bit) {
            if constexpr (!std::is_same_v<decltype(mine), decltype(base)>) m |= bit;
        };
        overridden(&T::onCreate, &Behaviour::onCreate, kHookCreate);
        overridden(&T::onEnable, &Behaviour::onEnable, kHookEnable);
        overridden(&T::onDisable, &Behaviour::onDisable, kHookDisable);
        overridden(&T::onFirstFrame, &Behaviour::onFirstFrame, kHookFirstFrame);
        overridden(&T::onFrame, &Behaviour::onFrame, kHookFrame);
        overridden(&T::onPhysicsStep, &Behaviour::onPhysicsStep, kHookPhysicsStep);
        overridden(&T::onAfterFrame, &Behaviour::onAfterFrame, kHookAfterFrame);
        overridden(&T::onTriggerEntry, &Behaviour::onTriggerEntry, kHookTrigger);
        overridden(&T::onCollisionEntry, &Behaviour::onCollisionEntry, kHookCollision);
        overridden(&T::onDestroy, &Behaviour::onDestroy, kHookDestroy);
        return m;
    }
}
} // namespace detail

} // namespace sw
