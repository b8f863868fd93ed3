#include "platform/core/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/log.h"

namespace sw {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() {
    assert(!currentEngine && "only one engine runs at a time");
    currentEngine = this;
}

Engine::~Engine() {
    // Destroy hooks may still reach the engine, so the world goes while it is current.
    world_.clear();
    scheduler_.clear();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine && "no engine is running");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

void Engine::removeSubsystem(Subsystem& s) {
    subsystems_.erase(std::remove(subsystems_.begin(), subsystems_.end(), &s), subsystems_.end());
}

template <class Stage>
void Engine::eachSubsystem(Stage&& stage) {
    for (std::size_t i = 0; i < subsystems_.size(); ++i) stage(*subsystems_[i]);
}

// The frame. Each stage is one call; the order is the engine contract's and tests pin it.
void Engine::runFrame(double seconds) {
    const int physicsSteps = time_.beginFrame(seconds);

    // 1. Devices, virtual axes, the pointer, then UI events (clicks and drags call handlers).
    eachSubsystem([&](Subsystem& s) { s.readInput(*this); });
    // 2. First-frame hooks of behaviours enabled since the last frame (creation ran when they
    //    came alive: at load, instantiation or first activation).
    world_.runFirstFrameHooks();
    // 3. Fixed physics steps for the scaled time not yet simulated, at most 8 per frame.
    for (int i = 0; i < physicsSteps; ++i) runPhysicsStep();
    // Behaviours enabled during the steps get their first-frame hook before their first frame hook.
    world_.runFirstFrameHooks();
    // 4. Per-frame hooks.
    world_.runFrameHooks(time_.delta());
    // 5. Delayed calls that are due, then timed sequences, each in the order they were started.
    scheduler_.runDue();
    // 6. Tweens, with their completion calls.
    eachSubsystem([&](Subsystem& s) { s.advanceTweens(*this, time_.delta()); });
    // 7. Animation controllers, clip players, particles and sound.
    eachSubsystem([&](Subsystem& s) { s.advancePlayback(*this, time_.delta(), time_.unscaledDelta()); });
    // 8. After-frame hooks (cameras that follow what moved this frame).
    world_.runAfterFrameHooks();
    // 9. Draw, unless headless.
    if (!headless_) eachSubsystem([&](Subsystem& s) { s.render(*this); });
    // 10. Destruction last, so that nothing above met a half-destroyed object; then a scene load.
    endOfFrame();
}

void Engine::runPhysicsStep() {
    time_.setInPhysicsStep(true);
    world_.runFirstFrameHooks();
    world_.runPhysicsStepHooks();
    eachSubsystem([&](Subsystem& s) { s.simulatePhysics(*this, static_cast<float>(Time::kPhysicsStep)); });
    eachSubsystem([&](Subsystem& s) { s.deliverPhysicsEvents(*this); });
    scheduler_.runPhysicsStepWaiters();
    time_.setInPhysicsStep(false);
}

void Engine::endOfFrame() {
    world_.destroyPending();
    if (requestedScene_.empty()) return;
    const std::string name = std::move(requestedScene_);
    requestedScene_.clear();
    if (!loadSceneNow(name)) failedScene_ = name;
}

bool Engine::loadSceneNow(const std::string& name) {
    std::string error;
    std::unique_ptr<Scene> next = scenes_.build(name, error);
    if (!next) {
        log("Scene \"" + name + "\" was not loaded: " + error);
        return false;
    }
    eachSubsystem([&](Subsystem& s) { s.sceneUnloading(*this); });
    world_.replaceScene(std::move(next));
    return true;
}

void Wakeup::wake() const {
    if (Engine::exists()) Engine::current().scheduler().wake(*this);
}

} // namespace sw
