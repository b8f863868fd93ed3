#include "platform/core/world.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "platform/core/method_binding.h"
#include "platform/core/scheduler.h"

namespace sw {

// ---- Scene ----
Scene::~Scene() = default;
Scene::Scene(Scene&&) noexcept = default;
Scene& Scene::operator=(Scene&&) noexcept = default;

Object& Scene::createRoot(std::string objectName) {
    auto root = std::make_unique<Object>(std::move(objectName));
    Object& ref = *root;
    adoptRoot(std::move(root), roots_.size());
    if (world_) {
        world_->structureChanged();
        world_->bringAlive(ref);
    }
    return ref;
}

void Scene::adoptRoot(std::unique_ptr<Object> root, std::size_t index) {
    root->scene_ = this;
    root->parent_ = nullptr;
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots_.size())), std::move(root));
}

std::unique_ptr<Object> Scene::releaseRoot(Object& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &root; });
    assert(it != roots_.end());
    auto out = std::move(*it);
    roots_.erase(it);
    out->scene_ = nullptr;
    return out;
}

std::size_t Scene::indexOf(const Object& root) const {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &root; });
    return static_cast<std::size_t>(it - roots_.begin());
}

// ---- World ----
World::World(Scheduler& scheduler, const Time& time)
    : scheduler_(scheduler), time_(time), scene_(std::make_unique<Scene>()) {
    scene_->world_ = this;
    kept_.world_ = this;
}

World::~World() { clear(); }

void World::clear() {
    replaceScene(std::make_unique<Scene>());
    for (std::size_t i = 0; i < kept_.roots_.size(); ++i) tearDown(*kept_.roots_[i]);
    kept_.roots_.clear();
    structureChanged();
}

Object& World::create(std::string name, Object* parent) {
    return parent ? parent->addChild(std::move(name)) : scene_->createRoot(std::move(name));
}

std::unique_ptr<Object> World::copyTree(const Object& src, HandleMap& map, std::vector<Component*>& copies) {
    auto dst = std::make_unique<Object>(src.name);
    dst->tag = src.tag;
    dst->layer = src.layer;
    dst->activeSelf_ = src.activeSelf_;
    dst->transform().setLocalPosition(src.transform().localPosition());
    dst->transform().setLocalRotation(src.transform().localRotation());
    dst->transform().setLocalScale(src.transform().localScale());
    map[handleKey(src.handle())] = dst->handle();
    for (auto& c : src.components()) {
        assert(c->type().clone && "template component class cannot be copied");
        Component& copy = dst->addComponent(c->type().clone(*c));
        map[handleKey(c->handle())] = copy.handle();
        copies.push_back(&copy);
    }
    for (auto& child : src.children()) {
        auto childCopy = copyTree(*child, map, copies);
        childCopy->parent_ = dst.get();
        dst->children_.push_back(std::move(childCopy));
    }
    return dst;
}

namespace {
void remapReference(RefBase& ref, const World::HandleMap& map) {
    const Handle h = ref.handle();
    auto it = map.find(World::handleKey(h));
    if (it != map.end()) ref.setHandle(it->second);
}

// The reference a field value holds: the value itself, or the target of a bound call.
RefBase* referenceIn(FieldKind k, void* value) {
    if (k == FieldKind::ObjectRef || k == FieldKind::TransformRef || k == FieldKind::ComponentRef)
        return static_cast<RefBase*>(value);
    if (k == FieldKind::Binding) return &static_cast<MethodBinding*>(value)->target;
    return nullptr;
}
} // namespace

Object& World::instantiate(const Object& prototype, Object* parent) {
    HandleMap map;
    std::vector<Component*> copies;
    std::unique_ptr<Object> copy = copyTree(prototype, map, copies);
    // References that pointed inside the template now point at the matching copies.
    for (Component* c : copies) {
        for (const FieldInfo* f : c->type().allFields()) {
            void* at = f->in(*c);
            if (RefBase* ref = referenceIn(f->kind, at)) {
                remapReference(*ref, map);
            } else if (f->kind == FieldKind::List && referenceIn(f->elementKind, at)) {
                for (std::size_t i = 0, n = f->listSize(at); i < n; ++i)
                    remapReference(*referenceIn(f->elementKind, f->listElement(at, i)), map);
            }
        }
    }
    Object& ref = *copy;
    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(std::move(copy));
        if (!parent->world_) {
            ref.activeInHierarchy_ = parent->activeInHierarchy_ && ref.activeSelf_;
            return ref;
        }
    } else {
        scene_->adoptRoot(std::move(copy), scene_->roots_.size());
    }
    structureChanged();
    bringAlive(ref);
    return ref;
}

void World::destroy(Object& object) {
    assert(object.live() && "only objects of the running world are destroyed");
    if (object.destroyPending_) return;
    // Components are marked with their object, so a phase tests one flag per behaviour.
    std::function<void(Object&)> mark = [&](Object& o) {
        o.destroyPending_ = true;
        for (auto& c : o.components_) {
            c->destroyPending_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) scheduler_.stopAllOf(*b);
        }
        for (auto& ch : o.children_) mark(*ch);
    };
    mark(object);
    pendingDestroyObjects_.push_back(object.handle());
}

void World::destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) scheduler_.stopAllOf(*b);
    pendingDestroyComponents_.push_back(component.handle());
}

void World::keepAcrossLoads(Object& object) {
    // Objects of a kept tree survive already; others must belong to the loaded scene.
    if (object.root().scene_ != scene_.get()) return;
    // Only the object and its children survive, not the tree around it: it leaves its parent,
    // keeping its world pose, and becomes a root of the kept objects.
    if (object.parent_) object.setParent(nullptr, true);
    kept_.adoptRoot(scene_->releaseRoot(object), kept_.roots_.size());
    structureChanged();
}

bool Scene::forEachObject(const std::function<bool(Object&)>& visit) const {
    std::function<bool(Object&)> walk = [&](Object& o) {
        if (o.destroyPending_) return true;
        if (!visit(o)) return false;
        for (std::size_t i = 0; i < o.children_.size(); ++i)
            if (!walk(*o.children_[i])) return false;
        return true;
    };
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (!walk(*roots_[i])) return false;
    return true;
}

Object* Scene::find(std::string_view name) const {
    Object* found = nullptr;
    forEachObject([&](Object& o) {
        if (o.name == name) found = &o;
        return found == nullptr;
    });
    return found;
}

void World::forEachObject(const std::function<bool(Object&)>& visit) const {
    if (scene_->forEachObject(visit)) kept_.forEachObject(visit);
}

Object* World::find(std::string_view name) const {
    if (Object* found = scene_->find(name)) return found;
    return kept_.find(name);
}

Object* World::findPath(std::string_view path) const {
    if (path.empty() || path[0] != '/') return nullptr;
    path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const Scene* s : std::initializer_list<const Scene*>{scene_.get(), &kept_})
        for (auto& r : s->roots_)
            if (r->name == rootName && !r->destroyPending_) {
                if (Object* o = r->findPath(rest)) return o;
            }
    return nullptr;
}

std::string World::nearestExisting(std::string_view path) const {
    std::string best;
    std::string_view prefix = path;
    while (!prefix.empty()) {
        const std::size_t slash = prefix.rfind('/');
        if (slash == std::string_view::npos || slash == 0) break;
        prefix = prefix.substr(0, slash);
        if (findPath(prefix)) return std::string(prefix);
    }
    return "/";
}

void World::replaceScene(std::unique_ptr<Scene> next) {
    // Old objects first: their disable and destroy hooks run while the new scene isn't there yet.
    for (std::size_t i = 0; i < scene_->roots_.size(); ++i) tearDown(*scene_->roots_[i]);
    scene_->roots_.clear();
    structureChanged();
    scene_ = std::move(next);
    scene_->world_ = this;
    // Creation hooks may move roots to the kept objects (a kit keeping itself, or found and kept by
    // an earlier root), which shifts the scene's list: walk a copy, so every root comes alive once.
    std::vector<Object*> arriving;
    for (auto& root : scene_->roots_) {
        root->scene_ = scene_.get();
        arriving.push_back(root.get());
    }
    for (Object* root : arriving) bringAlive(*root);
}

// ---- lifecycle bookkeeping ----
void World::bringAlive(Object& root) {
    // Everything starts inactive, so that the activation walk creates and enables what is active.
    std::function<void(Object&)> attach = [&](Object& o) {
        o.world_ = this;
        o.activeInHierarchy_ = false;
        for (auto& c : o.children_) attach(*c);
    };
    attach(root);
    structureChanged();
    setHierarchyActive(root, root.parent_ ? root.parent_->activeInHierarchy() : true);
}

void World::activationChanged(Object& object) {
    setHierarchyActive(object, object.parent_ ? object.parent_->activeInHierarchy() : true);
}

void World::setHierarchyActive(Object& o, bool parentActive) {
    const bool active = parentActive && o.activeSelf_ && !o.destroyPending_;
    if (active == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = active;
    // Components and children by index: a hook may add more while we walk. A hook may also hide or
    // show this object or one above it; the walk that did so has brought everything here up to
    // date, so this one stops rather than create behaviours of an object that is hidden now.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        if (o.activeInHierarchy_ != active) return;
        auto* b = dynamic_cast<Behaviour*>(o.components_[i].get());
        if (!b || b->destroyPending()) continue;
        if (active) {
            if (!b->created_) create(*b);
            if (b->enabled_ && !b->running_ && o.activeInHierarchy_) enterRunning(*b);
        } else {
            if (b->running_) leaveRunning(*b);
            scheduler_.stopAllOf(*b);
        }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        if (o.activeInHierarchy_ != active) return;
        setHierarchyActive(*o.children_[i], active);
    }
}

void World::create(Behaviour& b) {
    b.created_ = true;
    b.onCreate();
}

void World::enterRunning(Behaviour& b) {
    b.running_ = true;
    b.onEnable();
    if (!b.started_) pendingFirstFrame_.push_back(b.handle());
}

void World::leaveRunning(Behaviour& b) {
    b.running_ = false;
    b.onDisable();
}

void World::behaviourEnabledChanged(Behaviour& b) {
    if (!b.object().activeInHierarchy() || b.destroyPending()) return;
    if (b.enabled_ && !b.running_) enterRunning(b);
    else if (!b.enabled_ && b.running_) leaveRunning(b);
}

void World::componentAdded(Object& owner, Component& c) {
    structureChanged();
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b || !owner.activeInHierarchy()) return;
    create(*b);
    // The creation hook may have hidden the object.
    if (b->enabled_ && !b->running_ && owner.activeInHierarchy()) enterRunning(*b);
}

void World::tearDown(Object& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(o.components_[i].get());
        if (!b) continue;
        scheduler_.stopAllOf(*b);
        if (b->running_) leaveRunning(*b);
        if (b->created_) { b->created_ = false; b->onDestroy(); }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) tearDown(*o.children_[i]);
    o.world_ = nullptr;
}

void World::destroyPending() {
    // Destroy hooks may destroy more; keep going until nothing is pending.
    while (!pendingDestroyComponents_.empty() || !pendingDestroyObjects_.empty()) {
        std::vector<Handle> components;
        components.swap(pendingDestroyComponents_);
        for (Handle h : components) {
            auto* c = static_cast<Component*>(HandleTable::get().resolve(h, HandleTable::Kind::Component));
            if (!c) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                if (b->running_) leaveRunning(*b);
                if (b->created_) { b->created_ = false; b->onDestroy(); }
            }
            auto& list = c->owner_->components_;
            list.erase(std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }));
            structureChanged();
        }
        std::vector<Handle> objects;
        objects.swap(pendingDestroyObjects_);
        for (Handle h : objects) {
            auto* o = static_cast<Object*>(HandleTable::get().resolve(h, HandleTable::Kind::Object));
            if (!o) continue;
            tearDown(*o);
            if (o->parent_) {
                auto& siblings = o->parent_->children_;
                siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == o; }));
            } else if (o->scene_) {
                o->scene_->releaseRoot(*o);   // the returned owner frees it here
            }
            structureChanged();
        }
    }
}

// ---- hook dispatch in scene order ----
void World::refreshOrder() {
    if (!orderDirty_ || dispatching_) return;
    order_.clear();
    frameHooks_.clear();
    physicsStepHooks_.clear();
    afterFrameHooks_.clear();
    forEachObject([&](Object& o) {
        for (auto& c : o.components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                b->sceneIndex_ = static_cast<std::uint32_t>(order_.size());
                order_.push_back(b);
                const std::uint32_t hooks = b->type().hooks;
                if (hooks & kHookFrame) frameHooks_.push_back(b);
                if (hooks & kHookPhysicsStep) physicsStepHooks_.push_back(b);
                if (hooks & kHookAfterFrame) afterFrameHooks_.push_back(b);
            }
        return true;
    });
    orderDirty_ = false;
}

template <class Fn>
void World::dispatch(const std::vector<Behaviour*>& list, Fn&& call) {
    refreshOrder();
    // The lists are not rebuilt while a phase walks them (refreshOrder waits); objects made
    // meanwhile join the next phase, and destroyed ones stay in memory until the end of the frame.
    dispatching_ = true;
    for (Behaviour* b : list)
        if (b->running_ && b->started_ && !b->destroyPending_) call(*b);
    dispatching_ = false;
}

void World::sortInSceneOrder(std::vector<Behaviour*>& behaviours) {
    refreshOrder();
    // Indices are unique after a count, so a plain sort is deterministic (and needs no memory).
    std::sort(behaviours.begin(), behaviours.end(),
                     [](const Behaviour* a, const Behaviour* b) { return a->sceneIndex_ < b->sceneIndex_; });
}

void World::runFirstFrameHooks() {
    // In scene order, like every phase. Behaviours enabled by a first-frame hook get theirs in a
    // further round of the same phase.
    while (!pendingFirstFrame_.empty()) {
        firstFrameBatch_.clear();
        for (Handle h : pendingFirstFrame_) {
            auto* b = static_cast<Behaviour*>(static_cast<Component*>(HandleTable::get().resolve(h, HandleTable::Kind::Component)));
            if (b) firstFrameBatch_.push_back(b);
        }
        pendingFirstFrame_.clear();
        sortInSceneOrder(firstFrameBatch_);
        for (std::size_t i = 0; i < firstFrameBatch_.size(); ++i) {
            // Destruction waits for the end of the frame, so the pointer holds through the round.
            Behaviour* b = firstFrameBatch_[i];
            if (!b->running_ || b->started_ || b->destroyPending() || b->owner_->destroyPending_) continue;
            b->started_ = true;
            b->onFirstFrame();
        }
    }
}

void World::runFrameHooks(float dt) { dispatch(frameHooks_, [dt](Behaviour& b) { b.onFrame(dt); }); }
void World::runPhysicsStepHooks() { dispatch(physicsStepHooks_, [](Behaviour& b) { b.onPhysicsStep(); }); }
void World::runAfterFrameHooks() { dispatch(afterFrameHooks_, [](Behaviour& b) { b.onAfterFrame(); }); }

} // namespace sw
