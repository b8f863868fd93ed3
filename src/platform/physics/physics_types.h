#pragma once
// The plain values that bodies, colliders, events and queries share.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace sw {

class Collider;
class Object;
class RigidBody;

// How a force or torque is applied: force and acceleration act over the physics step (newtons,
// or metres per second squared whatever the mass); impulse and velocity change act at once.
enum class ForceMode : int { Force, Acceleration, Impulse, VelocityChange };

// The drawn pose of a body: the last step's pose, or a blend between the last two steps.
enum class Interpolation : int { None, Interpolate };

// Axes a body may not move along or turn about (world axes), combined as bits.
enum class Freeze : int {
    PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, Position, Rotation, All,
};

namespace layers {
constexpr int kCount = 32;
constexpr std::uint32_t kAll = 0xffffffffu;
} // namespace layers

// Whether a query sees trigger colliders.
enum class QueryTriggers : int { Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;       // the collider's object
    RigidBody* body = nullptr;      // the body the collider belongs to, if any
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;
};

struct ContactPoint {
    glm::vec3 point{0.0f};          // on the surface of the other collider, world space
    glm::vec3 normal{0.0f};         // from the other collider towards this one
    float separation = 0;           // negative while they overlap
};

// What a collision-entry hook receives: the other side of the contact.
struct Collision {
    Collider* collider = nullptr;   // the other collider
    Object* object = nullptr;       // its object
    RigidBody* body = nullptr;      // its body, if any
    std::vector<ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.0f};
};

} // namespace sw
