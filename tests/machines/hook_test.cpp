// The simple hook: it keeps whatever tagged "PickAble" runs into it, and nothing else.
#include <gtest/gtest.h>

#include "machines/hook.h"
#include "platform/core/object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Drops a crate onto a kinematic hook and reads the outcome from the log, the crate's parent and
// its rigid body. A kept crate becomes the hook's child and loses its RigidBody. The collision is
// logged for each tag, so the tag alone decides, and its case counts.
class SimpleHook : public EngineTest {
protected:
    PhysicsWorld physics{engine};
};

TEST_F(SimpleHook, KeepsOnlyWhatIsTaggedPickAble) {
    struct Case { const char* tag; bool kept; } cases[] = {{"PickAble", true}, {"Untagged", false}, {"pickable", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Both are emptied for each row, since a crate or log line left from the row before could
        // satisfy the checks.
        world().clear();
        Log::get().clear();
        Object& hook = world().create("Hook");
        hook.addComponent<RigidBody>().isKinematic = true;
        hook.addComponent<BoxCollider>();
        hook.addComponent<Hook>();
        Object& crate = world().create("Crate");
        crate.tag = c.tag;
        crate.transform().setPosition({0, 3, 0});
        crate.addComponent<BoxCollider>();
        crate.addComponent<RigidBody>().useGravity = true;
        // A fall of 3 m takes about 0.8 s under normal gravity, which leaves time for the contact.
        runFor(1.5);
        EXPECT_TRUE(Log::get().contains("Collision with : Crate"));
        EXPECT_EQ(Log::get().contains("Collisio with obj"), c.kept);
        EXPECT_EQ(crate.parent() == &hook, c.kept);
        EXPECT_EQ(crate.getComponent<RigidBody>() == nullptr, c.kept);
    }
}

} // namespace
} // namespace sw::test
