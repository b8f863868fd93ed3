#pragma once
// A headless engine with a physics world, and small builders for bodies and colliders.
#include <string>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "support/engine_fixture.h"

namespace sw::test {

// Writes "<object> trigger <other object>" and "<object> collision <other object>" to the log.
class ContactLog : public Behaviour {
    SW_TYPE(ContactLog, Behaviour)
public:
    void onTriggerEntry(Collider& other) override;
    void onCollisionEntry(const Collision& c) override;
};

class PhysicsTest : public EngineTest {
protected:
    // The scene goes while the physics world is still there, as in the game.
    ~PhysicsTest() override { world().clear(); }

    // At `position` relative to the parent.
    Object& object(const std::string& name, glm::vec3 position = {}, Object* parent = nullptr) {
        Object& o = world().create(name, parent);
        o.transform().setLocalPosition(position);
        return o;
    }
    BoxCollider& box(Object& o, glm::vec3 size = glm::vec3(1), bool trigger = false) {
        auto& b = o.addComponent<BoxCollider>();
        b.size = size;
        b.isTrigger = trigger;
        return b;
    }
    RigidBody& body(Object& o, bool kinematic = false, bool gravity = false) {
        auto& b = o.addComponent<RigidBody>();
        b.isKinematic = kinematic;
        b.useGravity = gravity;
        return b;
    }
    ContactLog& logged(Object& o) { return o.addComponent<ContactLog>(); }
    int count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : Log::get().lines()) n += l == line;
        return n;
    }
    void steps(int n) { runFrames(n, PhysicsWorld::kStep); }

    PhysicsWorld physics{engine};
};

} // namespace sw::test
