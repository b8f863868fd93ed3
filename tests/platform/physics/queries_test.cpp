// Ray casts and overlap tests.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/physics.h"

namespace sw::test {
namespace {

class Queries : public PhysicsTest {};

struct RayCase {
    float faceAt;
    bool hits;
};

TEST_F(Queries, ARayOf25HitsAt24AndMissesAt26) {
    // The box is one unit deep and centred half a unit behind `faceAt`, so its near face lies
    // exactly there: centre 24.5 gives a face at 24, inside the ray's 25, and centre 26.5 gives
    // one at 26, beyond it.
    for (const RayCase c : {RayCase{24, true}, RayCase{26, false}, RayCase{0.5f, true}}) {
        SCOPED_TRACE(c.faceAt);
        world().clear();
        Object& wall = object("Wall", {0, 1, c.faceAt + 0.5f});
        box(wall);
        steps(1);
        std::optional<RaycastHit> hit = physics::raycast({0, 1, 0}, {0, 0, 1}, 25);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (!hit) continue;
        EXPECT_EQ(hit->object, &wall);
        EXPECT_EQ(hit->collider, wall.getComponent<BoxCollider>());
        EXPECT_NEAR(hit->distance, c.faceAt, 1e-3);
        EXPECT_NEAR(hit->point.z, c.faceAt, 1e-3);
        EXPECT_NEAR(hit->normal.z, -1, 1e-4);
    }
}

TEST_F(Queries, RaysFindTheNearestAndHonourLayersAndTriggers) {
    Object& gate = object("Gate", {0, 0, 5});
    box(gate, glm::vec3(2), true);
    Object& truck = object("Truck", {0, 0, 10});
    truck.layer = 8;
    body(truck, true);
    Object& cab = object("Cab", {0, 0, -1}, &truck);
    box(cab);
    Object& far = object("Far", {0, 0, 20});
    box(far);
    steps(1);
    // The direction has length 2 on purpose. Along z the near faces are Gate at 4, Cab at 8.5 and
    // Far at 19.5, so the name returned shows which colliders the mask and the trigger choice let
    // through.
    auto first = [](std::uint32_t mask, QueryTriggers t) {
        auto hit = physics::raycast({0, 0, 0}, {0, 0, 2}, 50, mask, t);
        return hit ? hit->object->name : std::string("nothing");
    };
    EXPECT_EQ(first(layers::kAll, QueryTriggers::Ignore), "Cab") << "a child collider of a body";
    EXPECT_EQ(first(layers::kAll, QueryTriggers::Collide), "Gate");
    // Cab sets no layer itself; it was created under the truck after the truck got layer 8, and
    // clearing bit 8 has to skip it.
    EXPECT_EQ(first(~(1u << 8), QueryTriggers::Ignore), "Far");
    EXPECT_EQ(first(0, QueryTriggers::Collide), "nothing");
    // With the default arguments the trigger Gate is passed over. The hit is on Cab, yet `body` is
    // the truck's, since Cab has no body of its own.
    auto hit = physics::raycast({0, 0, 0}, {0, 0, 1}, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, truck.getComponent<RigidBody>());
}

TEST_F(Queries, OverlapTestsListWhatTheyTouch) {
    Object& a = object("A", {0, 0, 0});
    box(a);
    Object& b = object("B", {3, 0, 0});
    b.addComponent<SphereCollider>().radius = 0.5f;
    Object& t = object("T", {0, 0, 3});
    box(t, glm::vec3(1), true);
    steps(1);
    auto names = [](const std::vector<Collider*>& cs) {
        std::string s;
        for (Collider* c : cs) s += c->object().name;
        return s;
    };
    // A ends at x = 0.5 and B begins at 2.5. Radius 1.2 around 1.5 covers 0.3 to 2.7 and touches
    // both; radius 0.9 covers 0.6 to 2.4 and touches neither.
    EXPECT_EQ(names(physics::overlapSphere({1.5f, 0, 0}, 1.2f)), "AB");
    EXPECT_EQ(names(physics::overlapSphere({1.5f, 0, 0}, 0.9f)), "");
    // The size is in half extents: 1.1 around z = 1.5 covers 0.4 to 2.6, reaching A's face at 0.5
    // and T's at 2.5. T is a trigger, so it is listed just when asked for.
    EXPECT_EQ(names(physics::overlapBox({0, 0, 1.5f}, glm::vec3(1.1f))), "A");
    EXPECT_EQ(names(physics::overlapBox({0, 0, 1.5f}, glm::vec3(1.1f), glm::quat(1, 0, 0, 0), layers::kAll,
                                        QueryTriggers::Collide)),
              "AT");
}

} // namespace
} // namespace sw::test
