// Re-parenting that keeps or drops the world pose.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Compares vectors within a tolerance, since poses taken through a parent's rotation and scale
// come back with rounding errors. The tests below re-parent objects and check the world pose, the
// local pose and the active state.
void expectVec(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class Parenting : public EngineTest {};

TEST_F(Parenting, ReparentKeepsWorldPoseUnlessTold) {
    Object& base = world().create("Base");
    base.transform().setPosition({10, 0, 0});
    base.transform().setEuler({0, 90, 0});
    base.transform().setLocalScale({2, 2, 2});
    Object& load = world().create("Load");
    load.transform().setPosition({10, 5, 3});
    load.transform().setEuler({0, 45, 0});

    // The base is scaled by 2 and turned by 90 degrees, so the load's local scale has to become
    // 0.5 and its local turn -45 for the world values to stay as they were.
    load.setParent(&base);
    expectVec(load.transform().position(), {10, 5, 3});
    expectVec(load.transform().euler(), {0, 45, 0});
    expectVec(load.transform().lossyScale(), {1, 1, 1});
    EXPECT_EQ(base.findChild("Load"), &load);

    // The parent moves; the child goes with it.
    base.transform().translate({1, 0, 0});
    expectVec(load.transform().position(), {11, 5, 3});

    load.detach();
    EXPECT_EQ(load.parent(), nullptr);
    expectVec(load.transform().position(), {11, 5, 3});

    Object& other = world().create("Other");
    // With false the local values are kept instead: a local position of zero lands on the base,
    // which has moved to x = 11.
    other.setParent(&base, false);
    expectVec(other.transform().localPosition(), {0, 0, 0});
    expectVec(other.transform().position(), {11, 0, 0});
}

TEST_F(Parenting, ReparentUnderInactiveParentDeactivates) {
    Object& hidden = world().create("Hidden");
    hidden.setActive(false);
    Object& o = world().create("O");
    o.setParent(&hidden);
    EXPECT_FALSE(o.activeInHierarchy());
    // The object's own active flag was never cleared, so leaving the hidden parent is enough to
    // make it active again.
    o.detach();
    EXPECT_TRUE(o.activeInHierarchy());
}

} // namespace
} // namespace sw::test
