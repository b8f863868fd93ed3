/*
 * Drives a body from named input axes, either on ray-cast wheels or on tracks. Each physics step
 * reads and limits the axes, then hands them to one of two drives. The wheel drive builds a
 * library vehicle when first needed, adds it to the world and from then on only sets its forces,
 * brakes and steering; after each frame the wheel objects are placed from it. The track drive has
 * no library vehicle: it sets the body's velocities itself and carries its speeds over from step
 * to step.
 */
#include "platform/physics/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"
#include "platform/physics/physics_impl.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/value_checks.h"

namespace sw {

namespace detail {

// The library's ray-cast vehicle on the body, made once the body is in the world.
struct VehicleParts {
    btRigidBody* chassis = nullptr;
    std::unique_ptr<btVehicleRaycaster> raycaster;
    // The vehicle uses the raycaster by pointer. Members are destroyed in reverse order, so the
    // raycaster has to be declared first.
    std::unique_ptr<btRaycastVehicle> vehicle;
    // Empty entries of `wheels` get no library wheel, so the two numberings can differ: with entry
    // 1 empty, three entries give wheelOf = {0, 2}.
    std::vector<std::size_t> wheelOf;   // the entry of `wheels` of each library wheel
    std::vector<glm::quat> wheelTurn;   // each wheel object's own turn, kept under the rolling
    btDynamicsWorld* world = nullptr;

    ~VehicleParts() {
        // The physics world may have gone first (at shutdown); then so has the vehicle's place in it.
        PhysicsWorld* running = PhysicsWorld::current();
        // The stored world pointer is only compared until it proves to be the running world; it
        // may be dangling otherwise.
        if (vehicle && running && &running->impl().world == world) world->removeAction(vehicle.get());
    }
};

} // namespace detail

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// The time that one call of driveTracks counts for. It has to match the physics step, or
// `acceleration` is no longer per second.
constexpr float kStep = 0.02f;

// An axis without a name reads as 0, so an unused control has no effect.
float axis(const std::string& name) { return name.empty() ? 0.0f : VirtualAxes::get().value(name); }

// Ignores the vehicle's own body when looking for the ground.
struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
    GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), self_(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The ray starts inside or near the vehicle, so without this test its own body could be
        // the nearest hit.
        return proxy->m_clientObject != self_ && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* self_;
};
// The suspension rays: they stand on any solid collider (static ground too) but the vehicle's own.
class WheelRays : public btVehicleRaycaster {
public:
    WheelRays(btDynamicsWorld& world, const btCollisionObject* self) : world_(world), self_(self) {}
    // The library takes a null return as a wheel without ground and any other pointer as contact.
    // The fraction is the part of the ray travelled before the hit, from which the library works
    // out the suspension's length.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        GroundRay ray(from, to, self_);
        world_.rayTest(from, to, ray);
        if (!ray.hasHit() || !ray.m_collisionObject->hasContactResponse()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btCollisionObject*>(ray.m_collisionObject);
    }

private:
    btDynamicsWorld& world_;
    const btCollisionObject* self_;
};
} // namespace

SW_REGISTER(VehicleController) {
    type.enumField("drive", &VehicleController::drive, {"Wheels", "Tracks"})
        .field("throttleAxis", &VehicleController::throttleAxis)
        .field("steeringAxis", &VehicleController::steeringAxis)
        .field("brakeAxis", &VehicleController::brakeAxis)
        .field("canControl", &VehicleController::canControl)
        .field("maxSpeed", &VehicleController::maxSpeed)
        .field("wheels", &VehicleController::wheels)
        .field("steeredWheels", &VehicleController::steeredWheels)
        .field("wheelRadius", &VehicleController::wheelRadius)
        .field("suspensionLength", &VehicleController::suspensionLength)
        .field("suspensionStiffness", &VehicleController::suspensionStiffness)
        .field("motorForce", &VehicleController::motorForce)
        .field("brakeForce", &VehicleController::brakeForce)
        .field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .field("wheelGrip", &VehicleController::wheelGrip)
        .field("acceleration", &VehicleController::acceleration)
        .field("turnSpeed", &VehicleController::turnSpeed)
        .field("groundDistance", &VehicleController::groundDistance)
        .check([](const VehicleController& v, std::vector<FieldProblem>& out) {
            if (!v.object().getComponent<RigidBody>()) out.push_back({"drive", "a vehicle needs a RigidBody on its object"});
            // Only the wheel drive needs wheels; a tracked vehicle may leave the list empty.
            if (v.drive == DriveKind::Wheels && v.wheels.empty()) out.push_back({"wheels", "a vehicle on wheels needs wheels"});
            checks::positive(out, "wheelRadius", v.wheelRadius);
            checks::notNegative(out, "maxSpeed", v.maxSpeed);
        });
}

VehicleController::VehicleController() = default;
// The library parts and the track speeds are left out, as they belong to one body's motion. A copy
// builds its own vehicle in its first wheel step.
VehicleController::VehicleController(const VehicleController& o)
    : Behaviour(o), drive(o.drive), throttleAxis(o.throttleAxis), steeringAxis(o.steeringAxis), brakeAxis(o.brakeAxis),
      canControl(o.canControl), maxSpeed(o.maxSpeed), wheels(o.wheels), steeredWheels(o.steeredWheels),
      wheelRadius(o.wheelRadius), suspensionLength(o.suspensionLength), suspensionStiffness(o.suspensionStiffness),
      motorForce(o.motorForce), brakeForce(o.brakeForce), maxSteerAngle(o.maxSteerAngle), wheelGrip(o.wheelGrip),
      acceleration(o.acceleration), turnSpeed(o.turnSpeed), groundDistance(o.groundDistance) {}
VehicleController::~VehicleController() = default;

// Negative when the body moves backwards; sideways motion adds nothing.
float VehicleController::forwardSpeed() const {
    const RigidBody* body = object().getComponent<RigidBody>();
    return body ? glm::dot(body->velocity(), transform().forward()) : 0.0f;
}

// Dropping the parts takes the vehicle out of the world. The next wheel step builds it again, with
// the settings of that moment.
void VehicleController::onDisable() { parts_.reset(); }

void VehicleController::onPhysicsStep() {
    const float throttle = canControl ? std::clamp(axis(throttleAxis), -1.0f, 1.0f) : 0.0f;
    const float steering = canControl ? std::clamp(axis(steeringAxis), -1.0f, 1.0f) : 0.0f;
    // A vehicle that may not be controlled has its brake fully on and does not coast.
    const float brake = canControl ? std::clamp(axis(brakeAxis), 0.0f, 1.0f) : 1.0f;
    if (drive == DriveKind::Tracks) driveTracks(throttle, steering, brake);
    else driveWheels(throttle, steering, brake);
}

void VehicleController::driveWheels(float throttle, float steering, float brake) {
    RigidBody* body = object().getComponent<RigidBody>();
    PhysicsWorld* world = PhysicsWorld::current();
    btRigidBody* chassis = body && world ? detail::PhysicsImpl::libraryBody(*body) : nullptr;
    if (!chassis) return;
    // The library body may not exist when the component starts, and it can be replaced later, so
    // the chassis is compared at each step. Suspension, grip, radius and the wheel list are read
    // only in this block; changing them later has no effect until the parts are rebuilt. Forces,
    // top speed and steering angle are read in each step.
    if (!parts_ || parts_->chassis != chassis) {
        parts_ = std::make_unique<detail::VehicleParts>();
        parts_->chassis = chassis;
        parts_->world = &world->impl().world;
        parts_->raycaster = std::make_unique<WheelRays>(*parts_->world, chassis);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = suspensionStiffness;
        tuning.m_frictionSlip = wheelGrip;
        // The library wants centimetres, so this allows a travel of twice the suspension length:
        // 0.3 gives 60.
        tuning.m_maxSuspensionTravelCm = suspensionLength * 200;
        parts_->vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, parts_->raycaster.get());
        // The axes for right, up and forward: x, y and z.
        parts_->vehicle->setCoordinateSystem(0, 1, 2);
        // The library's engine force does not wake a sleeping body, so the chassis must never fall
        // asleep.
        chassis->setActivationState(DISABLE_DEACTIVATION);
        const Transform& t = transform();
        const glm::quat inv = glm::inverse(t.rotation());
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            Transform* w = wheels[i].get();
            if (!w) continue;
            const glm::vec3 local = inv * (w->position() - t.position());
            // The suspension hangs from a point one rest length above the placed wheel, so at rest
            // length the wheel is where the scene put it. A wheel at height 0.4 with length 0.3 is
            // attached at 0.7.
            const btVector3 connection = detail::toBt(local + glm::vec3(0, suspensionLength, 0));
            parts_->vehicle->addWheel(connection, btVector3(0, -1, 0), btVector3(-1, 0, 0), suspensionLength, wheelRadius,
                                      tuning, static_cast<int>(i) < steeredWheels);
            parts_->wheelOf.push_back(i);
            // The wheel's turn relative to the body, which onAfterFrame puts back under the
            // library's rotation. Without it, a wheel modelled with another axle direction would
            // be drawn askew.
            parts_->wheelTurn.push_back(inv * w->rotation());
        }
        for (int i = 0; i < parts_->vehicle->getNumWheels(); ++i) {
            btWheelInfo& info = parts_->vehicle->getWheelInfo(i);
            info.m_wheelsDampingRelaxation = 2.3f;
            info.m_wheelsDampingCompression = 4.4f;
            // Side forces keep a tenth of their height lever, so the chassis leans less in a turn.
            info.m_rollInfluence = 0.1f;
        }
        parts_->world->addAction(parts_->vehicle.get());
    }
    btRaycastVehicle& v = *parts_->vehicle;
    const float speed = v.getCurrentSpeedKmHour() / 3.6f;
    // Reverse is limited to half the top speed: with maxSpeed 10 the force ends at 10 forwards and
    // at -5 backwards. Only throttle that would add speed is cut, so the opposite throttle still
    // works at the limit.
    const bool tooFast = (throttle > 0 && speed >= maxSpeed) || (throttle < 0 && speed <= -maxSpeed * 0.5f);
    const float force = tooFast ? 0.0f : throttle * motorForce;
    // With no throttle the wheels roll out slowly, as a machine in gear does.
    const float held = std::max(brake * brakeForce, throttle == 0 ? brakeForce * 0.05f : 0.0f);
    // The library keeps the last values given to a wheel, so zeros have to be written too.
    for (int i = 0; i < v.getNumWheels(); ++i) {
        v.applyEngineForce(force, i);
        v.setBrake(held, i);
        // The library's front-wheel flag marks the steered wheels here. It was set for the first
        // steeredWheels entries of the list, empty ones counted, wherever they sit on the body.
        if (v.getWheelInfo(i).m_bIsFrontWheel) v.setSteeringValue(steering * maxSteerAngle * kDegToRad, i);
    }
}

// Sets the body's velocity from a track speed that follows the throttle. Both the forward and the
// turning push are corrected by what the last step failed to reach.
void VehicleController::driveTracks(float throttle, float steering, float brake) {
    RigidBody* body = object().getComponent<RigidBody>();
    PhysicsWorld* world = PhysicsWorld::current();
    btRigidBody* rb = body && world ? detail::PhysicsImpl::libraryBody(*body) : nullptr;
    if (!rb) return;
    const Transform& t = transform();
    const btVector3 from = detail::toBt(t.position());
    const btVector3 to = from - btVector3(0, groundDistance, 0);
    GroundRay ray(from, to, rb);
    world->impl().world.rayTest(from, to, ray);
    const glm::vec3 v = body->velocity();
    glm::vec3 w = body->angularVelocity();
    // In the air the tracks have no hold: the body moves freely and the stored speeds follow it,
    // so that landing continues from its real motion without a jerk.
    if (!ray.hasHit()) {
        trackSpeed_ = glm::dot(v, transform().forward());
        pushSpeed_ = trackSpeed_;
        pushTurn_ = w.y;
        return;
    }

    glm::vec3 forward = t.forward();
    // Driving works in the level plane; vertical speed is left to gravity and the ground. A body
    // pointing almost straight up or down has no level heading and is left alone.
    forward.y = 0;
    if (glm::length(forward) < 1e-4f) return;
    forward = glm::normalize(forward);
    const float along = glm::dot(v, forward);
    // The level motion across the tracks. A fifth of it is kept in each step, so a slide of 1
    // falls to 0.2 and then to 0.04.
    const glm::vec3 side = v - forward * along - glm::vec3(0, v.y, 0);
    const float wanted = throttle >= 0 ? throttle * maxSpeed : throttle * maxSpeed * 0.5f;
    // With an acceleration of 3 the track speed changes by at most 0.06 a step, or 0.12 while
    // braking.
    const float rate = acceleration * kStep * (brake > 0 ? 2.0f : 1.0f);
    trackSpeed_ += std::clamp(wanted - trackSpeed_, -rate, rate);
    // The hull drags on the ground as the tracks drive it: each step the tracks push again by what
    // the last step lost, so the machine goes at the tracks' speed.
    pushSpeed_ = std::clamp(trackSpeed_ + (pushSpeed_ - along), -2 * maxSpeed, 2 * maxSpeed);
    const float turn = steering * turnSpeed;
    // The same correction for the turn about y, with a wider limit.
    pushTurn_ = std::clamp(turn + (pushTurn_ - w.y), -4 * turnSpeed, 4 * turnSpeed);
    // Tracks grip sideways: the body does not slide across its tracks.
    body->setVelocity(forward * pushSpeed_ + glm::vec3(0, v.y, 0) + side * 0.2f);
    // Only the y part is replaced, so the body can still pitch and roll with the ground.
    w.y = pushTurn_;
    body->setAngularVelocity(w);
}

void VehicleController::onAfterFrame() {
    if (!parts_ || !parts_->vehicle) return;
    btRaycastVehicle& v = *parts_->vehicle;
    for (int i = 0; i < v.getNumWheels(); ++i) {
        // wheelOf holds positions in `wheels`, so that list must keep its entries and order as
        // long as the parts live.
        Transform* w = wheels[parts_->wheelOf[static_cast<std::size_t>(i)]].get();
        if (!w) continue;
        // Passing true takes the chassis pose from its motion state, so the wheels fit the body as
        // drawn between two steps.
        v.updateWheelTransform(i, true);
        const btTransform& pose = v.getWheelTransformWS(i);
        w->setPosition(detail::toGlm(pose.getOrigin()));
        // The wheel's own turn stands on the right and so applies first, before steering and
        // rolling.
        w->setRotation(detail::toGlm(pose.getRotation()) * parts_->wheelTurn[static_cast<std::size_t>(i)]);
    }
}

} // namespace sw
