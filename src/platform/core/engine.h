#pragma once
// The engine: the clocks, the world of objects, the scheduler of delayed calls and sequences, the
// scenes by name and the facilities plugged in as subsystems. One engine runs at a time; behaviours
// reach it through Engine::current().
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_registry.h"
#include "platform/core/scheduler.h"
#include "platform/core/subsystem.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace sw {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Time& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    World& world() { return world_; }
    SceneRegistry& scenes() { return scenes_; }

    // Subsystems are not owned; they must outlive their registration.
    void addSubsystem(Subsystem& s) { subsystems_.push_back(&s); }
    void removeSubsystem(Subsystem& s);

    // One frame of `seconds` of unscaled time, in the order of the engine contract.
    void runFrame(double seconds);

    // Asks for a scene to replace the loaded one at the end of the frame.
    void requestScene(std::string name) {
        requestedScene_ = std::move(name);
        failedScene_.clear();
    }
    // Replaces the loaded scene at once (start-up). False, with the reason logged, on failure.
    bool loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return world_.sceneName(); }
    // The scene last asked for with requestScene when it could not be loaded ("" while none has
    // failed since the last request).
    const std::string& failedScene() const { return failedScene_; }

    bool headless() const { return headless_; }
    void setHeadless(bool h) { headless_ = h; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void runPhysicsStep();
    void endOfFrame();
    template <class Stage> void eachSubsystem(Stage&& stage);

    Time time_;
    Scheduler scheduler_{time_};
    World world_{scheduler_, time_};
    SceneRegistry scenes_;
    std::vector<Subsystem*> subsystems_;
    std::string requestedScene_;
    std::string failedScene_;
    bool headless_ = true;
    bool quitRequested_ = false;
};

} // namespace sw
