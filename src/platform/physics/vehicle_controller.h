#pragma once
// Drives a machine over the ground from virtual axes: throttle, steering and brake. On wheels, the
// body rides on suspension rays from its wheel objects, the front ones steer, and the wheel objects
// turn and spring as they roll. On tracks, it pulls towards the speed the throttle asks and turns at
// the rate the steering asks, in place too, while it stands on the ground. With `canControl`
// cleared it stops answering and brakes to a stop. The object needs a dynamic RigidBody.
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"

namespace sw {

namespace detail { struct VehicleParts; }

enum class DriveKind : int { Wheels, Tracks };

class VehicleController : public Behaviour {
    SW_TYPE(VehicleController, Behaviour)
public:
    DriveKind drive = DriveKind::Wheels;
    std::string throttleAxis = "Vertical";
    std::string steeringAxis = "Horizontal";
    std::string brakeAxis;            // empty: no brake axis
    bool canControl = true;
    float maxSpeed = 10;              // metres per second forwards; half of it backwards

    // Wheels. The wheel objects are where the wheels' centres rest; they carry no colliders.
    std::vector<Ref<Transform>> wheels;
    int steeredWheels = 2;            // the first ones in the list steer
    float wheelRadius = 0.5f;
    float suspensionLength = 0.3f;    // travel at rest
    float suspensionStiffness = 30;
    float motorForce = 3000;          // newtons at each wheel at full throttle
    float brakeForce = 150;
    float maxSteerAngle = 30;         // degrees
    float wheelGrip = 1.5f;

    // Tracks.
    float acceleration = 4;           // metres per second squared towards the asked speed
    float turnSpeed = 45;             // degrees per second at full steering
    float groundDistance = 1.5f;      // ground within this below the object's origin carries it

    VehicleController();
    VehicleController(const VehicleController& other);
    ~VehicleController() override;

    void setCanControl(bool on) { canControl = on; }
    // Speed along the vehicle's forward direction, metres per second.
    float forwardSpeed() const;

    void onDisable() override;
    void onPhysicsStep() override;
    void onAfterFrame() override;

private:
    void driveWheels(float throttle, float steering, float brake);
    void driveTracks(float throttle, float steering, float brake);
    std::unique_ptr<detail::VehicleParts> parts_;
    float trackSpeed_ = 0;   // the speed the tracks run at
    float pushSpeed_ = 0;    // what the tracks ask of the body, drag included
    float pushTurn_ = 0;
};

} // namespace sw
