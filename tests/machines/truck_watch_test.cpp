// Trucks on paths that stop for whoever stands in their way, and drive on once the way is clear.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "machines/truck_watch.h"
#include "platform/physics/path_mover.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"

namespace sw::test {
namespace {

// Sets one watcher and one tagged object in front of it for each row, then checks whether the
// truck's path mover is paused. makeTruck must run before standIn, which takes the truck from
// mover. The watcher pauses or resumes the mover from what it sees as the physics steps, and the
// object's distance and tag decide which.
class Watch : public MachineTest {
protected:
    void makeTruck() {
        Object& truck = part("Truck");
        Object& a = part("A");
        Object& b = part("B");
        // The path is 100 m long, so the truck is still under way when the few steps of a row are
        // over.
        b.transform().setPosition({0, 0, 100});
        mover = &truck.addComponent<PathMover>();
        mover->waypoints = {&a.transform(), &b.transform()};
    }
    // A watcher at the origin looking along +z, and something tagged `tag` `ahead` metres away.
    template <class Watcher> void standIn(const char* tag, float ahead) {
        part("Eyes").addComponent<Watcher>().Truck = &mover->object();
        Object& thing = part("Thing");
        thing.tag = tag;
        thing.transform().setPosition({0, 0, ahead});
        thing.addComponent<BoxCollider>();
    }
    PhysicsWorld physics{engine};
    PathMover* mover = nullptr;
};

TEST_F(Watch, TheTruckStopsForItsOwnTagWithinSightAndOnlyThen) {
    const struct {
        const char* what;
        bool dumpTruck;   // Mission4AI, else StopAI
        const char* tag;
        float ahead;
        // Three outcomes are told apart: the watcher's own tag in range pauses, nothing in range
        // resumes, and another tag in range leaves the truck as it was. That last one needs the
        // state from before, so it is tried from both.
        bool pausedBefore, pausedAfter;
    } table[] = {
        {"the player 24 m ahead stops a dump truck", true, "Player", 24, false, true},
        {"at 26 m it drives on", true, "Player", 26.6f, true, false},
        {"the mixer does not stop a dump truck, which keeps on", true, "Mixture", 10, false, false},
        {"nor does it start a stopped one: a wall keeps the last state", true, "Untagged", 10, true, true},
        {"the mixer stops the waiting truck", false, "Mixture", 10, false, true},
        {"the player does not", false, "Player", 10, false, false},
    };
    for (auto& row : table) {
        SCOPED_TRACE(row.what);
        // This ends the previous row's truck too, so mover is stale until makeTruck sets it again.
        world().clear();
        makeTruck();
        if (row.dumpTruck) standIn<Mission4AI>(row.tag, row.ahead);
        else standIn<StopAI>(row.tag, row.ahead);
        steps(1);
        // The state is forced after a first step, so whatever the watcher decided in that step
        // does not count, and the two steps below have to bring about the result from here.
        if (row.pausedBefore) mover->pause(0);
        else mover->resume();
        steps(2);
        EXPECT_EQ(mover->paused(), row.pausedAfter);
    }
}

} // namespace
} // namespace sw::test
