// Driving: a wheeled and a tracked machine drive forward and turn from the virtual axes, the tracked
// one turns in place, and with the control flag cleared they stop answering and brake to a stop.
// The follow camera trails its target and keeps above the ground.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/input/virtual_axes.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/vehicle_controller.h"

namespace sw::test {
namespace {

class Driving : public PhysicsTest {
protected:
    Driving() {
        // The axes are shared by the whole process, not owned by the engine of one test. They are
        // cleared before and after, so that no throttle held in one test drives the machine of the
        // next.
        VirtualAxes::get().clear();
        // The box is 1 m thick and centred at -0.5, so the top of the ground is at y = 0, which
        // the height checks rely on.
        Object& ground = object("Ground", {0, -0.5f, 0});
        box(ground, {400, 1, 400});
    }
    ~Driving() override { VirtualAxes::get().clear(); }

    // The machine is created a little above the ground and has to drop onto it, so tests run some
    // steps before they measure. Wheel centres start at 1.2 - 0.6 = 0.6 m, 0.2 m more than their
    // radius. With tracks the wheel list stays empty.
    VehicleController& machine(DriveKind drive) {
        Object& truck = object("Truck", {0, 1.2f, 0});
        box(truck, {2, 1, 4});
        RigidBody& rb = body(truck, false, true);
        rb.mass = 1000;
        VehicleController& v = truck.addComponent<VehicleController>();
        v.drive = drive;
        if (drive == DriveKind::Wheels) {
            for (glm::vec3 p : {glm::vec3(-1, -0.6f, 1.5f), glm::vec3(1, -0.6f, 1.5f), glm::vec3(-1, -0.6f, -1.5f),
                                glm::vec3(1, -0.6f, -1.5f)}) {
                Object& w = object("Wheel", p, &truck);
                v.wheels.push_back(Ref<Transform>(&w.transform()));
            }
            v.wheelRadius = 0.4f;
        }
        return v;
    }
    // The values stay in force over all following steps until they are set again or cleared.
    void hold(float throttle, float steering) {
        VirtualAxes::get().set("Vertical", "test", throttle);
        VirtualAxes::get().set("Horizontal", "test", steering);
    }
    // Degrees from +z towards +x: 0 is straight ahead, 90 is to the right, -90 to the left. It
    // jumps from 180 to -180, so comparisons only work for turns well short of a half circle.
    float heading(const VehicleController& v) {
        const glm::vec3 f = v.transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(Driving, MachinesDriveForwardTurnAndStopAnsweringWhenTheirControlIsTaken) {
    for (DriveKind drive : {DriveKind::Wheels, DriveKind::Tracks}) {
        SCOPED_TRACE(drive == DriveKind::Wheels ? "wheels" : "tracks");
        // This also removes the ground made by the constructor, so each round lays its own before
        // placing the machine.
        world().clear();
        Object& ground = object("Ground", {0, -0.5f, 0});
        box(ground, {400, 1, 400});
        VehicleController& v = machine(drive);
        steps(50);   // settles on its wheels or tracks
        const glm::vec3 start = v.transform().position();
        EXPECT_NEAR(heading(v), 0, 1);

        hold(1, 0);
        steps(150);
        const glm::vec3 ahead = v.transform().position();
        EXPECT_GT(ahead.z - start.z, 5) << "forward is +z";
        EXPECT_NEAR(ahead.x, start.x, 0.5f);
        EXPECT_GT(v.forwardSpeed(), 2);

        hold(1, 1);
        // Two seconds, short enough for the heading not to wrap: tracks turning 45 degrees a
        // second reach about 90.
        steps(100);
        EXPECT_GT(heading(v), 20) << "steering right turns it to the right";
        EXPECT_GT(v.transform().position().x, ahead.x);

        // The throttle stays fully on while control is taken away. The stop must therefore come
        // from the flag and not from a missing input.
        hold(1, 0);
        v.canControl = false;
        steps(300);
        EXPECT_NEAR(v.forwardSpeed(), 0, 0.2f);
        const glm::vec3 stopped = v.transform().position();
        const float stoppedHeading = heading(v);
        // Another two seconds from the pose it stopped in, to catch slow creeping or turning that
        // a low speed at one moment would not show.
        steps(100);
        EXPECT_NEAR(glm::distance(v.transform().position(), stopped), 0, 0.1f) << "it no longer answers";
        EXPECT_NEAR(heading(v), stoppedHeading, 1);

        // Only the flag changes. The throttle held since before must take effect again without
        // being set anew.
        v.canControl = true;
        steps(50);
        EXPECT_GT(v.forwardSpeed(), 1) << "given back, it answers again";
    }
}

TEST_F(Driving, LetGoAMachineRollsOutSlowlyAndTheBrakeStopsItSooner) {
    // Up to speed, then the throttle let go: how far it rolls on, coasting or braking.
    const auto rollOut = [&](DriveKind drive, float brake, float& speedAfterOneSecond) {
        world().clear();
        Object& ground = object("Ground", {0, -0.5f, 0});
        box(ground, {400, 1, 400});
        VehicleController& v = machine(drive);
        v.brakeAxis = "Brake";
        steps(50);
        hold(1, 0);
        steps(150);
        const float top = v.forwardSpeed();
        hold(0, 0);
        VirtualAxes::get().set("Brake", "test", brake);
        const float from = v.transform().position().z;
        steps(50);
        speedAfterOneSecond = v.forwardSpeed() / top;
        // Twelve seconds more, so that the distance covers the whole roll-out and not just its
        // start.
        steps(600);
        return v.transform().position().z - from;
    };
    const struct {
        DriveKind drive;
        const char* what;
        float keptLow, keptHigh;   // share of the top speed left a second after letting go
    } table[] = {
        {DriveKind::Wheels, "wheels in gear hardly slow down", 0.75f, 0.95f},
        {DriveKind::Tracks, "tracks slow down by their acceleration, 4 m/s/s from 10 m/s", 0.55f, 0.65f},
    };
    // For the tracks, 10 m/s less 4 m/s/s leaves 6 m/s after a second, a share of 0.6. Coasting
    // then takes 10 * 10 / (2 * 4) = 12.5 m in all, so the braked run has to end within about 7.5
    // m.
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        float coasting = 0, braking = 0;
        const float coastDistance = rollOut(row.drive, 0, coasting);
        const float brakeDistance = rollOut(row.drive, 1, braking);
        EXPECT_GT(coasting, row.keptLow);
        EXPECT_LT(coasting, row.keptHigh);
        EXPECT_LT(brakeDistance, 0.6f * coastDistance) << "braking stops it in well under the distance it coasts";
        EXPECT_GT(brakeDistance, 1.0f) << "but not dead on the spot";
    }
}

TEST_F(Driving, TracksTurnInPlace) {
    VehicleController& v = machine(DriveKind::Tracks);
    steps(50);
    const glm::vec3 start = v.transform().position();
    // No throttle and full steering to the left, hence the negative heading.
    hold(0, -1);
    steps(100);   // 2 s at 45 degrees a second
    EXPECT_NEAR(heading(v), -90, 5);
    EXPECT_NEAR(glm::distance(v.transform().position(), start), 0, 0.2f);
}

TEST_F(Driving, WheelObjectsRideOnTheSuspension) {
    VehicleController& v = machine(DriveKind::Wheels);
    steps(100);
    // The ground is at y = 0, so a wheel resting on it has its centre one radius up, at 0.4.
    for (const Ref<Transform>& w : v.wheels) EXPECT_NEAR(w->position().y, 0.4f, 0.05f) << "on the ground";
}

TEST_F(Driving, TheFollowCameraTrailsItsTargetAndKeepsAboveTheGround) {
    VehicleController& v = machine(DriveKind::Tracks);
    Object& rig = object("Rig");
    FollowCamera& cam = rig.addComponent<FollowCamera>();
    cam.setTarget(&v.transform());
    cam.distance = 10;
    cam.height = 4;
    steps(1);
    // The truck faces +z, so behind it is -z: 10 m back and 4 m up. One step has to be enough to
    // put the camera there, with no easing in from the origin.
    const glm::vec3 behind = v.transform().position() + glm::vec3(0, 4, -10);
    EXPECT_NEAR(glm::distance(rig.transform().position(), behind), 0, 0.05f) << "it starts in place";
    // From 4 m up and 10 m back, the line to the target has a z part of 10 / 10.8 = 0.93, so 0.8
    // leaves room for the exact point it looks at.
    EXPECT_GT(glm::dot(rig.transform().forward(), glm::vec3(0, 0, 1)), 0.8f) << "looking at the target";

    hold(1, 0);
    steps(100);
    // How far the camera is short of its place 10 m behind the truck. It is positive while the
    // truck pulls ahead.
    const float lag = v.transform().position().z - 10 - rig.transform().position().z;
    EXPECT_GT(lag, 0.2f) << "it trails";
    hold(0, 0);
    steps(300);
    EXPECT_NEAR(v.transform().position().z - 10 - rig.transform().position().z, 0, 0.1f) << "and catches up";

    // This asks for a place far below the ground. As the ground's top is at y = 0, the camera's
    // height must then equal the clearance itself.
    cam.height = -20;
    cam.setDistance(3);
    steps(100);
    EXPECT_NEAR(rig.transform().position().y, cam.groundClearance, 0.01f);
    EXPECT_NEAR(v.transform().position().z - rig.transform().position().z, 3, 0.1f);
}

} // namespace
} // namespace sw::test
