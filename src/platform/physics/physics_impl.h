#pragma once
// The inside of the physics world, shared by the files of this module: one slot per collider and
// per body in the world, the library's world, and the pairs found by the last step.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/handle.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/shape_colliders.h"

namespace sw {
class RigidBody;
class LayerMatrix;
}

namespace sw::detail {

struct BodySlot;

// What a collider's shape is made of, to notice when a field or the object's scale changed.
struct ShapeDesc {
    ColliderKind kind = ColliderKind::Box;
    glm::vec3 extents{0.0f};     // boxes: half extents; spheres, capsules: radius, half height, axis
    glm::vec3 center{0.0f};      // scaled
    glm::vec3 scale{1.0f};
    MeshColliderShape meshShape = MeshColliderShape::Points;
    bool convex = true;
    bool operator==(const ShapeDesc&) const = default;
};

struct ColliderSlot {
    Collider* collider = nullptr;
    Handle handle;
    std::uint32_t id = 0;           // order of arrival; pairs and events sort by it
    bool alive = true;

    ShapeDesc desc;
    std::vector<glm::vec3> meshPoints;   // a mesh collider's points as its shape was built from
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> shape;
    bool trigger = false;
    int layer = 0;
    // Static colliders live in the library's world as this object; the others use it for pair
    // tests and ray tests against the collider alone.
    btCollisionObject object;
    bool inWorld = false;

    BodySlot* body = nullptr;
    int childIndex = -1;            // in the body's compound shape (solid colliders of a body)
    btTransform local = btTransform::getIdentity();   // relative to the body
    btTransform pose = btTransform::getIdentity();    // in the world, as of the last step
    glm::vec3 seenPosition{0.0f};   // the transform as last read (static colliders)
    glm::quat seenRotation{1, 0, 0, 0};
    btVector3 aabbMin{0, 0, 0}, aabbMax{0, 0, 0};
};

// Turns the transform of a kinematic body into the library's motion, so that it pushes dynamic
// bodies with the speed it moves at. Dynamic bodies have none.
class KinematicMotion : public btMotionState {
public:
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = pose; }
    void setWorldTransform(const btTransform&) override {}
};

struct BodySlot {
    RigidBody* body = nullptr;
    Handle handle;
    std::uint32_t id = 0;
    bool alive = true;
    bool dirty = true;              // the compound shape must be built again
    // Nothing solid it could meet is in the world (its layer meets none of theirs, or it has no
    // solid part): it stays out of the library's broadphase and solver and is only integrated.
    bool free = false;

    std::unique_ptr<btCompoundShape> compound;
    bool single = false;                // the body's shape is its one solid collider's, not the compound
    KinematicMotion motion;
    std::unique_ptr<btRigidBody> rb;
    std::vector<ColliderSlot*> parts;   // every collider of the body, solid and triggers, by id
    std::vector<ColliderSlot*> solids;  // the compound's children, by child index
    btVector3 inertia{0, 0, 0};         // for a mass of 1

    // The settings as the library has them.
    float mass = -1;
    bool kinematic = false;
    bool gravity = true;
    float drag = -1, angularDrag = -1;
    int constraints = -1;
    int layer = -1;
    float friction = -1;

    glm::vec3 writtenPosition{0.0f};    // the pose the last step wrote to the transform
    glm::quat writtenRotation{1, 0, 0, 0};
    glm::quat libraryRotation{0, 0, 0, 0};  // the library's rotation last written (none yet)
    glm::vec3 previousPosition{0.0f};   // the pose before the last step, for interpolation
    glm::quat previousRotation{1, 0, 0, 0};
};

struct PendingEvent {
    bool trigger = true;
    std::uint64_t key = 0;
    Handle a, b;                    // colliders; a has the lower id
    std::vector<ContactPoint> contactsForA;   // normals towards a
    glm::vec3 relativeVelocity{0.0f};         // of b seen from a
};

struct PhysicsImpl {
    PhysicsImpl();
    ~PhysicsImpl();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    } filter;

    std::vector<std::unique_ptr<ColliderSlot>> colliders;
    std::vector<std::unique_ptr<BodySlot>> bodies;
    std::uint32_t nextId = 1;
    std::uint64_t seenStructure = ~0ull;
    bool ownershipDirty = true;

    std::vector<std::uint64_t> triggerPairs;   // sorted; overlapping after the last step
    std::vector<std::uint64_t> contactPairs;
    std::vector<PendingEvent> pending;
    // Kept from step to step, so that a steady step allocates nothing.
    std::vector<std::uint64_t> triggersNow, contactsNow;
    std::vector<PendingEvent> delivering;
    struct ContactFound {
        std::uint64_t key;
        ColliderSlot *a, *b;
        int manifold, point;   // where its first touching point is
    };
    std::vector<ContactFound> contactsFound;
    std::vector<btVector3> contactPoints;      // of the last step, for the debug view

    double simulatedUntil = 0;
    std::array<int, layers::kCount> solidsOnLayer{};

    // The trigger pass's lists, sorted along x and kept from step to step (so sorting again is
    // cheap), made again when colliders come, go or turn into triggers or back.
    struct Proxy {
        ColliderSlot* slot;
        float minX, maxX;
    };
    std::vector<Proxy> triggerProxies, otherProxies;
    std::uint64_t colliderSetVersion = 0, proxiesVersion = ~0ull;

    // The steps of a physics step, in order (body_sync.cpp, pair_events.cpp, trigger_pass.cpp).
    void syncIn(const LayerMatrix& layers, std::uint64_t structureVersion);
    void stepFree(float step);
    void syncOut();
    void findContacts(const LayerMatrix& layers, std::vector<std::uint64_t>& now);
    void findTriggers(const LayerMatrix& layers, std::vector<std::uint64_t>& now);
    void deliver();

    void removeSlot(ColliderSlot& slot);
    void removeSlot(BodySlot& slot);
    void detachFromWorld(ColliderSlot& slot);
    void rebuildBody(BodySlot& body, const LayerMatrix& layers);
    void applySettings(BodySlot& body, const LayerMatrix& layers);
    void compact();
    static BodySlot* ownerOf(const Collider& c);
    // The library's body of a body in the world, or nullptr.
    static btRigidBody* libraryBody(const RigidBody& b);
};

inline std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// Collision objects carry their slot: user index 1 for a collider, 2 for a body.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// The collider of a contact or a ray hit on a library object (a compound child by its index).
ColliderSlot* colliderOf(const btCollisionObject* object, int childIndex);

// Builds the library shape of a collider for its description.
void buildShape(ColliderSlot& slot);
ShapeDesc describe(const Collider& c);

// Overlap of two colliders at their current poses.
bool overlaps(PhysicsImpl& impl, ColliderSlot& a, ColliderSlot& b);

} // namespace sw::detail
