#pragma once
// The running world: the loaded scene, the objects kept across scene loads, and the bookkeeping
// that turns activation, destruction and scene order into hook calls.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"

namespace sw {

class Scheduler;
class Time;

// A tree of root objects: a loaded scene, a scene being built, or the objects kept across loads.
class Scene {
public:
    explicit Scene(std::string name = "") : name_(std::move(name)) {}
    ~Scene();
    Scene(Scene&&) noexcept;
    Scene& operator=(Scene&&) noexcept;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Object& createRoot(std::string objectName);
    void adoptRoot(std::unique_ptr<Object> root, std::size_t index);
    std::unique_ptr<Object> releaseRoot(Object& root);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    std::size_t indexOf(const Object& root) const;
    // Visits every object in scene order, inactive ones too, until the visitor returns false;
    // false when it stopped early. Destroyed ones are skipped.
    bool forEachObject(const std::function<bool(Object&)>& visit) const;
    // The first object named `name` in scene order (the checks of a scene being built look up
    // what the game will find by name).
    Object* find(std::string_view name) const;

private:
    friend class World;
    friend class Object;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    World* world_ = nullptr;   // set while the scene is the loaded one or the kept-objects scene
};

class World {
public:
    World(Scheduler& scheduler, const Time& time);
    ~World();

    // ---- objects ----
    Scene& scene() { return *scene_; }
    const std::string& sceneName() const { return scene_->name(); }
    Scene& kept() { return kept_; }
    Object& create(std::string name, Object* parent = nullptr);
    // Deep copy of a template object tree, with references inside the tree pointing at the copies.
    Object& instantiate(const Object& prototype, Object* parent = nullptr);
    void destroy(Object& object);
    void destroy(Component& component);
    // The object and its children survive scene loads, as a root of the kept objects.
    void keepAcrossLoads(Object& object);

    // ---- lookups over the loaded scene, then the kept objects; destroyed ones are skipped ----
    Object* find(std::string_view name) const;
    // "/Root/Child" from the root of the loaded scene or of the kept objects.
    Object* findPath(std::string_view path) const;
    // The deepest existing object along a path that failed, for error messages.
    std::string nearestExisting(std::string_view path) const;
    template <class T> T* findFirst() const {
        T* found = nullptr;
        forEachObject([&](Object& o) {
            if (!found) found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> findAll() const {
        std::vector<T*> out;
        forEachObject([&](Object& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Visits every object in scene order until the visitor returns false.
    void forEachObject(const std::function<bool(Object&)>& visit) const;

    // ---- scenes ----
    // Replaces the loaded scene: the old objects get their disable and destroy hooks, then the
    // new ones come alive in scene order.
    void replaceScene(std::unique_ptr<Scene> next);
    // Destroys everything, kept objects too, with their hooks (engine shutdown).
    void clear();

    // ---- the stages of the frame that run hooks ----
    void runFirstFrameHooks();
    void runFrameHooks(float dt);
    void runPhysicsStepHooks();
    void runAfterFrameHooks();
    void destroyPending();

    // ---- used by objects and components ----
    void bringAlive(Object& root);          // an object tree entering the world
    void activationChanged(Object& object); // setActive, or a new parent
    void behaviourEnabledChanged(Behaviour& b);
    void componentAdded(Object& owner, Component& c);
    void structureChanged() {
        orderDirty_ = true;
        ++structureVersion_;
    }
    // Moves on whenever objects are added, removed or re-parented (physics re-reads ownership then).
    std::uint64_t structureVersion() const { return structureVersion_; }
    std::size_t behaviourCount() { refreshOrder(); return order_.size(); }
    // Puts behaviours of the running world in scene order (for phases that the engine's facilities
    // run, such as playback).
    void sortInSceneOrder(std::vector<Behaviour*>& behaviours);

    using HandleMap = std::unordered_map<std::uint64_t, Handle>;
    static std::uint64_t handleKey(Handle h) { return (static_cast<std::uint64_t>(h.index) << 32) | h.generation; }

private:
    static std::unique_ptr<Object> copyTree(const Object& src, HandleMap& map, std::vector<Component*>& copies);
    void refreshOrder();
    void collectBehaviours(Object& o);
    void setHierarchyActive(Object& o, bool parentActive);
    void enterRunning(Behaviour& b);
    void leaveRunning(Behaviour& b);
    void create(Behaviour& b);
    void tearDown(Object& o);
    template <class Fn> void dispatch(const std::vector<Behaviour*>& list, Fn&& call);

    Scheduler& scheduler_;
    const Time& time_;
    std::unique_ptr<Scene> scene_;
    Scene kept_{"KeptAcrossLoads"};
    std::vector<Behaviour*> order_;
    // The behaviours of order_ that have each per-frame kind of hook, so a phase visits only those.
    std::vector<Behaviour*> frameHooks_, physicsStepHooks_, afterFrameHooks_;
    bool orderDirty_ = true;
    std::uint64_t structureVersion_ = 0;
    bool dispatching_ = false;
    std::vector<Handle> pendingFirstFrame_;
    std::vector<Behaviour*> firstFrameBatch_;
    std::vector<Handle> pendingDestroyObjects_;
    std::vector<Handle> pendingDestroyComponents_;
};

} // namespace sw
