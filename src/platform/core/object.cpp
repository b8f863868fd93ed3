/*
 * Keeps the object tree consistent as it is built and changed: parent links, ownership lists, the
 * cached active-in-hierarchy flag, and the handle through which others find an object. An object's
 * owner is its parent's child list or its scene's root list, and its scene pointer is cleared once
 * it sits under a parent. Edits are made to the tree first and the world is told afterwards; an
 * object without a world has the flag worked out here instead.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <cassert>

#include "platform/core/world.h"

namespace sw {

Object::Object(std::string objectName) : name(std::move(objectName)), transform_(*this) {
    handle_ = HandleTable::get().acquire(this, HandleTable::Kind::Object);
}

Object::~Object() {
    // Children and components go first, so that their handles are released while this one still
    // resolves; nothing may reach a half-destroyed object through its handle.
    children_.clear();
    components_.clear();
    HandleTable::get().release(handle_);
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (world_) {
        world_->activationChanged(*this);
    } else {
        // Without a world the cached flags of the whole subtree are recomputed here. A child whose
        // own flag is on still becomes inactive under an inactive parent, and gets its activity
        // back when the parent does.
        const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
        std::function<void(Object&, bool)> refresh = [&](Object& o, bool above) {
            o.activeInHierarchy_ = above && o.activeSelf_;
            for (auto& c : o.children_) refresh(*c, o.activeInHierarchy_);
        };
        refresh(*this, parentActive);
    }
}

Object* Object::findChild(std::string_view childName) const {
    for (auto& c : children_)
        if (c->name == childName && !c->destroyPending_) return c.get();
    return nullptr;
}

// An empty path gives this object, and empty or "." parts are passed over, so "Arm//Hook" equals
// "Arm/Hook". A missing child, or ".." above a root, ends the walk with null.
Object* Object::findPath(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..") at = at->parent_;
        else if (!part.empty() && part != ".") at = at->findChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : "/" + name;
}

Object& Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

Object& Object::addChild(std::string childName) {
    auto child = std::make_unique<Object>(std::move(childName));
    Object& ref = *child;
    child->parent_ = this;
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    // The child is linked and owned before the world hears of it, so hooks run by bringAlive can
    // already see it in the tree.
    if (world_) {
        world_->structureChanged();
        world_->bringAlive(ref);
    }
    return ref;
}

bool Object::isDescendantOf(const Object& other) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

void Object::setParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent_ && (newParent || scene_)) return;
    assert(newParent != this && !(newParent && newParent->isDescendantOf(*this)) && "parenting cycle");
    assert((!newParent || newParent->world_ == world_) && "re-parenting across a live and a built tree");

    // The pose is read while the old parent is still linked, as it can't be recovered from the
    // local values once the parent has changed.
    const glm::vec3 worldPosition = transform_.position();
    const glm::quat worldRotation = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();

    std::unique_ptr<Object> self;
    // Only a root holds the scene pointer, so it is looked up before this object is cut off from
    // its old root.
    Scene* homeScene = root().scene_;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
        // The pointer is moved out before the erase; otherwise erasing the list entry would
        // destroy this object in the middle of the move.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = scene_->releaseRoot(*this);
    }
    parent_ = nullptr;
    scene_ = nullptr;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        assert(homeScene);
        homeScene->adoptRoot(std::move(self), homeScene->roots().size());
    }

    if (keepWorldPose) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
        // Local scale is the world scale divided by the parent's, axis by axis: a world scale of 2
        // under a parent of scale 4 becomes 0.5.
        const glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
        transform_.setLocalScale(worldScale / parentScale);
    }
    if (world_) {
        world_->structureChanged();
        world_->activationChanged(*this);
    } else {
        activeInHierarchy_ = (parent_ ? parent_->activeInHierarchy_ : true) && activeSelf_;
    }
}

std::size_t Object::siblingIndex() const {
    if (parent_) {
        auto& s = parent_->children_;
        return static_cast<std::size_t>(std::find_if(s.begin(), s.end(), [&](auto& c) { return c.get() == this; }) - s.begin());
    }
    return scene_ ? scene_->indexOf(*this) : 0;
}

void Object::setSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
    auto self = std::move(*it);
    list.erase(it);
    // The index counts positions after the object has been taken out, and larger values are
    // clamped to the end. With A, B, C, moving A to 1 gives B, A, C, and moving it to 9 gives B,
    // C, A.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(self));
    if (world_) world_->structureChanged();
}

Component& Object::addComponent(std::unique_ptr<Component> c) {
    assert(c && !c->owner_);
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (world_) world_->componentAdded(*this, ref);
    return ref;
}

// Gives the first match in the order components were added, counting derived types as matches and
// passing over those already marked for destruction.
Component* Object::getComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (!c->destroyPending() && c->type().isA(type)) return c.get();
    return nullptr;
}

} // namespace sw
