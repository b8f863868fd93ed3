/*
 * Casts one ray per physics step from the watcher's own transform and turns the result into a
 * resume or pause of the truck's path mover; the subclasses differ only in the tag they pass.
 */
#include "machines/truck_watch.h"

#include "platform/core/object.h"
#include "platform/physics/path_mover.h"
#include "platform/physics/physics.h"

namespace sw {

SW_REGISTER(TruckWatch) {
    // watchFor uses the mover without testing for it, so a truck lacking one is reported here.
    type.field("Truck", &TruckWatch::Truck).check([](const TruckWatch& w, std::vector<FieldProblem>& out) {
        if (const Object* truck = w.Truck.get(); truck && !truck->getComponent<PathMover>())
            out.push_back({"Truck", "the truck " + truck->path() + " has no PathMover for the watcher to stop and start"});
    });
}
SW_REGISTER(Mission4AI) {}
SW_REGISTER(StopAI) {}

void TruckWatch::watchFor(const char* tag) {
    PathMover* mover = Truck->getComponent<PathMover>();
    const auto hit = physics::raycast(transform().position(), transform().forward(), kSight);
    if (!hit) {
        mover->resume();
    } else if (hit->object && hit->object->tag == tag) {
        mover->pause(0);
    }
}

} // namespace sw
