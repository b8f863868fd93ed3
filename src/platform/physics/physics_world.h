#pragma once
// The physics world in the frame's physics stage. Each step: kinematic bodies and static colliders
// take their transforms (a dynamic body whose transform code moved is teleported), the world steps
// 0.02 s, dynamic bodies write their poses back; then new trigger overlaps and new contacts are
// delivered to the behaviours of both objects (and of the objects that own their bodies), once per
// overlap or contact, in the same order run after run.
//
// One physics world runs at a time, made after its engine and gone before it:
//     sw::Engine engine;
//     sw::PhysicsWorld physics(engine);
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/subsystem.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/physics_types.h"

namespace sw {

class Collider;
class RigidBody;

namespace detail { struct PhysicsImpl; }

// An outline for the debug view: a collider's shape where it is now, or a contact point.
struct DebugShape {
    enum class Kind { Box, Sphere, Capsule, Mesh, Contact } kind = Kind::Box;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.0f};        // boxes, and the bounds of meshes
    float radius = 0;                    // spheres and capsules
    float halfHeight = 0;                // capsules: the straight part, along local y
    bool trigger = false;
    bool dynamic = false;                // belongs to a dynamic body
};

class PhysicsWorld : public Subsystem {
public:
    static constexpr float kStep = 0.02f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running one, or nullptr.
    static PhysicsWorld* current();

    void simulatePhysics(Engine& engine, float step) override;
    void deliverPhysicsEvents(Engine& engine) override;
    void advancePlayback(Engine& engine, float dt, float unscaledDt) override;
    void sceneUnloading(Engine& engine) override;

    LayerMatrix& layers() { return layers_; }
    const LayerMatrix& layers() const { return layers_; }
    // Called after the layer matrix changed, so that pairs already found are checked again.
    void layersChanged();
    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& g);

    // ---- queries (see physics.h) ----
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      std::uint32_t layerMask, QueryTriggers triggers) const;
    std::vector<Collider*> overlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask,
                                         QueryTriggers triggers) const;
    std::vector<Collider*> overlapBox(const glm::vec3& centre, const glm::vec3& halfExtents, const glm::quat& rotation,
                                      std::uint32_t layerMask, QueryTriggers triggers) const;

    // ---- debug view ----
    void forEachDebugShape(const std::function<void(const DebugShape&)>& visit) const;

    std::size_t bodyCount() const;
    std::size_t colliderCount() const;

    // ---- used by the module's components ----
    detail::PhysicsImpl& impl() { return *impl_; }
    void add(Collider& c);
    void remove(Collider& c);
    void add(RigidBody& b);
    void remove(RigidBody& b);

private:
    Engine& engine_;
    LayerMatrix layers_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<detail::PhysicsImpl> impl_;
};

} // namespace sw
