#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform, components and children.
// An object is owned by its parent, or by its scene when it is a root.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace sw {

class World;
class Scene;

class Object {
public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Handle handle() const { return handle_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !destroyPending_; }
    void setActive(bool active);
    bool destroyPending() const { return destroyPending_; }
    // Part of the running world (hooks run), as opposed to a scene being built or a template.
    bool live() const { return world_ != nullptr; }
    World* world() const { return world_; }

    // ---- hierarchy ----
    Object* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Object& child(std::size_t i) const { return *children_[i]; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object* findChild(std::string_view childName) const;
    // A path of child names separated by '/', relative to this object ("Arm/Hook").
    Object* findPath(std::string_view path) const;
    std::string path() const;   // "/Root/Child/This"
    Object& root();
    // The scene this object's tree belongs to, loaded or being built; none for a tree of its own
    // (a template's copy source).
    Scene* scene() { return root().scene_; }
    // Creates a child object (live at once when this object is).
    Object& addChild(std::string childName);
    // Moves this object under `newParent` (nullptr: to the roots of its scene). With
    // keepWorldPose the world position, rotation and scale stay as they were.
    void setParent(Object* newParent, bool keepWorldPose = true);
    void detach() { setParent(nullptr, true); }
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    bool isDescendantOf(const Object& other) const;

    // ---- components ----
    template <class T> T& addComponent() { return static_cast<T&>(addComponent(std::make_unique<T>())); }
    Component& addComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* getComponent(const TypeInfo& type) const;
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
        return out;
    }
    // Searches this object, then its descendants depth-first; inactive ones only when asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy() && live()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> T* getComponentInParent() {
        for (Object* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class World;
    friend class Scene;
    Handle handle_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;   // kept up to date by the world for live objects
    bool destroyPending_ = false;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;          // for roots: the scene that owns it
    World* world_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- Ref<T> needs complete types ----
template <class T>
Ref<T>::Ref(T* target) {
    if (!target) return;
    if constexpr (std::is_same_v<T, Object>) handle_ = target->handle();
    else if constexpr (std::is_same_v<T, Transform>) handle_ = target->object().handle();
    else handle_ = target->handle();
}

template <class T>
T* Ref<T>::get() const {
    using Kind = HandleTable::Kind;
    if constexpr (std::is_same_v<T, Object> || std::is_same_v<T, Transform>) {
        auto* o = static_cast<Object*>(HandleTable::get().resolve(handle_, Kind::Object));
        if constexpr (std::is_same_v<T, Object>) return o;
        else return o ? &o->transform() : nullptr;
    } else {
        auto* c = static_cast<Component*>(HandleTable::get().resolve(handle_, Kind::Component));
        if constexpr (std::is_same_v<T, Component>) return c;
        else {
            // Components are checked against the type they were stored as; a mismatch is empty.
            if (!c || !c->type().isA(T::staticType())) return nullptr;
            return static_cast<T*>(c);
        }
    }
}

} // namespace sw
