#pragma once
// A collision shape on an object: solid, or a trigger that only reports what enters it. A collider
// belongs to the nearest rigid body up the hierarchy (on its own object or an ancestor); with no
// body above it, it is static. The enabled flag and the trigger flag may change at any time; a
// disabled collider, or one on an inactive object, takes part in nothing.
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/physics/physics_types.h"

namespace sw {

namespace detail {
struct ColliderSlot;
struct PhysicsImpl;
} // namespace detail

enum class ColliderKind : int { Box, Sphere, Capsule, ConvexMesh, StaticMesh };

class Collider : public Behaviour {
    SW_TYPE(Collider, Behaviour)
public:
    glm::vec3 center{0.0f};     // the shape's centre in the object's local space
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;

    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    virtual ColliderKind kind() const = 0;
    void setTrigger(bool trigger) { isTrigger = trigger; }
    // The body this collider belongs to now, or nullptr for a static collider.
    RigidBody* attachedBody() const;
    // In the physics world now.
    bool simulated() const { return slot_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend struct detail::PhysicsImpl;
    detail::ColliderSlot* slot_ = nullptr;
};

} // namespace sw
