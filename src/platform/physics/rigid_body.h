#pragma once
// A body that the physics world moves: dynamic (forces, gravity and contacts move it and it writes
// its pose back to its transform each step) or kinematic (it goes where its transform is put and
// pushes dynamic bodies aside). Its colliders are those on its object and on descendants that have
// no body of their own nearer up (a compound body). Adding and removing a body at run time keeps
// the object's pose; moving the transform of a dynamic body from code teleports it.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/physics/physics_types.h"

namespace sw {

namespace detail {
struct BodySlot;
struct PhysicsImpl;
} // namespace detail

class RigidBody : public Behaviour {
    SW_TYPE(RigidBody, Behaviour)
public:
    float mass = 1;                 // kilograms
    float drag = 0;                 // each step the velocity is divided by (1 + drag * step)
    float angularDrag = 0.05f;      // the same for the turning speed
    bool useGravity = true;
    bool isKinematic = false;
    Interpolation interpolation = Interpolation::None;
    std::vector<Freeze> constraints;

    RigidBody() = default;
    RigidBody(const RigidBody& other);
    ~RigidBody() override;

    // Freeze: replaces the constraints; an empty list frees every axis.
    void setConstraints(std::vector<Freeze> freeze) { constraints = std::move(freeze); }
    void freezeAll() { constraints = {Freeze::All}; }
    void freeNone() { constraints.clear(); }
    // Bits of the constraints: position x, y, z are 1, 2, 4; rotation x, y, z are 8, 16, 32.
    int constraintBits() const;

    // World velocity in metres per second; angular velocity in degrees per second about world axes.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& degreesPerSecond);

    // Forces act in the next physics step; impulses and velocity changes at once.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // The colliders that make up this body now (after the last physics step's update).
    std::vector<Collider*> colliders() const;
    // In the physics world now (enabled, on an active object, not being destroyed).
    bool simulated() const { return slot_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend struct detail::PhysicsImpl;
    detail::BodySlot* slot_ = nullptr;
    // Velocities set while the body is not in the world yet; it starts with them.
    glm::vec3 pendingVelocity_{0.0f};
    glm::vec3 pendingAngular_{0.0f};
};

} // namespace sw
