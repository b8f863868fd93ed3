// A crawler's wheels turn with the distance it rolls, forwards or back.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "machine_fixture.h"
#include "machines/rolling_wheels.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "platform/physics/vehicle_controller.h"

namespace sw::test {
namespace {

class Rolling : public MachineTest {
protected:
    PhysicsWorld physics{engine};
};

TEST_F(Rolling, TheWheelsTurnByTheDistanceOverTheirRadius) {
    Object& machine = part("Crawler");
    auto& body = machine.addComponent<RigidBody>();
    body.useGravity = false;
    machine.addComponent<BoxCollider>();
    auto& vehicle = machine.addComponent<VehicleController>();
    vehicle.drive = DriveKind::Tracks;
    Object& wheel = machine.addChild("Wheel");
    wheel.transform().setLocalEuler({0, 0, 90});   // a cylinder laid on its side: its axle is -y
    auto& rolling = machine.addComponent<RollingWheels>();
    rolling.vehicle = &vehicle;
    rolling.wheels = {&wheel.transform()};
    rolling.radius = 0.5f;
    rolling.axle = {0, -1, 0};
    const struct {
        float speed;
        float topMovesAlongZ;   // the sign the top of the wheel moves
    } table[] = {{2, 1}, {-2, -1}};
    for (auto& row : table) {
        SCOPED_TRACE(row.speed);
        const glm::vec3 topBefore = wheel.transform().rotation() * glm::vec3(1, 0, 0);   // the cylinder's rim, up
        body.setVelocity({0, 0, row.speed});
        runFrames(1, 0.02);
        const glm::vec3 topAfter = wheel.transform().rotation() * glm::vec3(1, 0, 0);
        // 2 m/s for 0.02 s on a 0.5 m wheel: 0.08 radians.
        EXPECT_NEAR(std::acos(std::clamp(glm::dot(topBefore, topAfter), -1.0f, 1.0f)), 0.08f, 2e-3f);
        EXPECT_GT((topAfter.z - topBefore.z) * row.topMovesAlongZ, 0);
    }
}

} // namespace
} // namespace sw::test
