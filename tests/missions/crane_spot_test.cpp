// The crane's spot: only the mobile crane takes the guidance arrow away, and only the first time.
#include <gtest/gtest.h>

#include "missions/remove_arrow.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "support/level_fixture.h"

namespace sw::test {
namespace {

// A spot at the origin with its arrow above it; two machines parked away from it, each on its own
// body so that moving one onto the spot is an entry.
constexpr const char* kYard = R"(
  - name: Arrow
    transform: {position: [0, 4, 0]}
  - name: Spot
    components:
      - {class: BoxCollider, isTrigger: true, size: [4, 1, 4]}
      - {class: removeArrow, Arrow: /Arrow}
  - name: Crane
    tag: MCrane
    transform: {position: [20, 0, 0]}
    components:
      - {class: RigidBody, isKinematic: true, useGravity: false}
      - {class: BoxCollider, size: [2, 1, 2]}
  - name: Roller
    tag: Roller
    transform: {position: [-20, 0, 0]}
    components:
      - {class: RigidBody, isKinematic: true, useGravity: false}
      - {class: BoxCollider, size: [2, 1, 2]}
)";

class CraneSpot : public LevelTest {
protected:
    void driveTo(const char* machine, glm::vec3 to) {
        at(std::string("/") + machine).transform().setPosition(to);
        runFrames(3);
    }
    bool arrowShown() { return at("/Arrow").activeSelf(); }
    bool spotArmed() { return at("/Spot").getComponent<Collider>()->enabled(); }

    PhysicsWorld physics{engine};
};

TEST_F(CraneSpot, TheCraneOnTheSpotTakesTheArrowAwayAndOtherMachinesDoNot) {
    load(kYard, 3, 3);
    driveTo("Roller", {0, 0, 0});
    EXPECT_TRUE(arrowShown()) << "a machine that is not the crane";
    EXPECT_TRUE(spotArmed());
    driveTo("Roller", {-20, 0, 0});
    driveTo("Crane", {0, 0, 0});
    EXPECT_FALSE(arrowShown());
    EXPECT_FALSE(spotArmed());
}

TEST_F(CraneSpot, TheSpotFiresOnce) {
    load(kYard, 3, 3);
    driveTo("Crane", {0, 0, 0});
    ASSERT_FALSE(arrowShown());
    at("/Arrow").setActive(true);
    driveTo("Crane", {20, 0, 0});
    driveTo("Crane", {0, 0, 0});
    EXPECT_TRUE(arrowShown()) << "the crane coming back finds the spot put out";
}

} // namespace
} // namespace sw::test
