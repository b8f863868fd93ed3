#include "missions/stop_truck.h"

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/tween/tweens.h"

namespace sw {

SW_REGISTER(StopTruck) {
    type.field("TruckPosition", &StopTruck::TruckPosition)
        .field("Things", &StopTruck::Things)
        .field("Cement", &StopTruck::Cement)
        .field("Cam", &StopTruck::Cam)
        .field("Controls", &StopTruck::Controls)
        .field("Rig_Cam", &StopTruck::Rig_Cam)
        .field("VehicleControls", &StopTruck::VehicleControls);
}

namespace {
constexpr float kParkSeconds = 1;
}

void StopTruck::onTriggerEntry(Collider& other) {
    if (other.object().tag != "Trailer") return;
    // The tagged part hangs on a part of the truck's body, two steps below the truck.
    Object& truck = *other.object().parent()->parent();
    object().getComponent<Collider>()->setEnabled(false);
    VehicleControls->setActive(false);
    Controls->setActive(true);
    tween::move(truck.transform(), TruckPosition->transform().position(), kParkSeconds);
    truck.getComponent<RigidBody>()->freezeAll();
    // The spot's own rotation, as the truck's stop has always read it.
    tween::rotate(truck.transform(), TruckPosition->transform().localRotation(), kParkSeconds);
    truck.getComponent<VehicleController>()->setCanControl(false);
    Cement->setActive(true);
    Things->setActive(true);
    Rig_Cam->setActive(false);
    Cam->setActive(true);
}

} // namespace sw
