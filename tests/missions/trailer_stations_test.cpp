// The trailer truck's level: its starter, the truck's stop, and the drop chain from the pick-up
// point through the stations to the last one, which completes the level once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/counter.h"
#include "flow/game_manager.h"
#include "missions/add_picker.h"
#include "missions/drop_station.h"
#include "missions/pop_up.h"
#include "missions/start_mission9.h"
#include "missions/stop_truck.h"
#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/tween/tween_system.h"
#include "mission_fixture.h"

namespace sw::test {
namespace {

// Plays the trailer level step by step by calling the triggers directly with tagged colliders. In
// the drop chain, the picker opens the first station, and a station that takes a load hides itself
// and arms the one named by its Next, until the last completes the level. The truck stop is tested
// apart from that chain, with its own small scene. Effects on visibility and colliders are checked
// right after a call, while loads and the truck need about a second to reach their places.
class TrailerLevel : public MissionTest {
protected:
    // Counts whole lines that are equal to the text. The begin and end come from two separate
    // calls, so logLines() has to hand out the same container both times.
    int logged(const std::string& line) { return static_cast<int>(std::count(logLines().begin(), logLines().end(), line)); }
};

TEST_F(TrailerLevel, TheStarterResetsTheCountAndBringsOutTheTruck) {
    // A leftover from an earlier level, so that the zero below proves a reset.
    Counter::Count = 3;
    StartMission9& starter = part("Level9").addComponent<StartMission9>();
    starter.Truck = &part("Truck", false);
    starter.Controls = &part("Controls", false);
    runFrames(1);
    EXPECT_EQ(Counter::Count, 0);
    EXPECT_TRUE(shown("Truck"));
    EXPECT_TRUE(shown("Controls"));
}

// Three stations in a row behind a pick-up point; the last one completes the level.
class DropChain : public TrailerLevel {
protected:
    DropChain() {
        Object& pickUp = part("PickUp");
        picker = &pickUp.addComponent<AddPicker>();
        pickUp.addComponent<BoxCollider>().isTrigger = true;
        // Hidden until the picker is collected. The loads made in the tests hang below this
        // object.
        picker->PickerObj = &part("Loads", false);
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            Object& station = part(("Station" + n).c_str());
            // The stations stand at x = 0, 4 and 8, so the logged position tells which of them
            // took a load.
            station.transform().setPosition({4.0f * i, 0, 10});
            station.transform().setEuler({0, 30, 0});   // a load is set down turned as its spot is in the world
            // The colliders of station and target start switched off, so finding one enabled later
            // shows that the chain armed it.
            station.addComponent<BoxCollider>().setEnabled(false);
            Object& target = part(("Target" + n).c_str(), false, &station);
            target.addComponent<BoxCollider>().setEnabled(false);
            // The spot hangs under the station beside the target, not under the target. Its world
            // heading is 30 + 45 = 75.
            Object& spot = part(("Spot" + n).c_str(), true, &station);
            spot.transform().setLocalPosition({0, 0.5f, 0});
            spot.transform().setLocalEuler({0, 45, 0});
            PopUp& pulse = station.addComponent<PopUp>();
            pulse.myObj = &target;
            // The first station's pulse starts off because the picker is expected to switch it on.
            pulse.setEnabled(i > 0);
            // Just the chosen branch runs, so a target gets one drop component. The reference is
            // to the base type, which lets the last station be handled like the others.
            DropHere& drop = i < 2 ? target.addComponent<DropHere>() : target.addComponent<DropHereLast>();
            drop.HereObj = &spot;
            stations[i] = &drop;
        }
        // The links name the target objects, not the stations. The station to arm is the target's
        // parent.
        picker->DropObject = &stations[0]->object();
        stations[0]->Next = &stations[1]->object();
        stations[1]->Next = &stations[2]->object();
        // The last station still names a next one: a finished pad beside it.
        Object& pad = part("FinishedPad");
        pad.addComponent<BoxCollider>().setEnabled(false);
        // The mark is a child of the pad, the same shape as a target under its station, so arming
        // it enables the pad's collider.
        stations[2]->Next = &part("FinishedMark", false, &pad);
    }

    BoxCollider& load(const char* name) {
        // The load has to hang under the picker's holder, since the tests check whether a station
        // takes it off.
        Object& l = part(name, true, world().find("Loads"));
        l.tag = "Things";
        return l.addComponent<BoxCollider>();
    }
    BoxCollider& pickerPart() {
        Object& p = part("Picker");
        p.tag = "Picker";
        return p.addComponent<BoxCollider>();
    }
    // The drop component sits on the target, and its parent is the station.
    Object& stationOf(int i) { return *stations[i]->object().parent(); }

    AddPicker* picker = nullptr;
    DropHere* stations[3] = {};
};

TEST_F(DropChain, ThePickerOpensTheFirstStation) {
    runFrames(1);
    picker->onTriggerEntry(pickerPart());
    EXPECT_TRUE(shown("Loads"));
    EXPECT_FALSE(shown("PickUp"));
    EXPECT_TRUE(shown("Target1"));
    EXPECT_TRUE(world().find("Target1")->getComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(stationOf(0).getComponent<PopUp>()->enabled());
    // Opening goes one station at a time, so the second target must still be hidden.
    EXPECT_FALSE(shown("Target2"));
}

TEST_F(DropChain, EachStationTakesOneLoadAndArmsTheNext) {
    runFrames(1);
    picker->onTriggerEntry(pickerPart());
    // Two loads are on the picker, but just this one enters the station. The other must stay
    // untouched.
    BoxCollider& first = load("Sacks");
    load("Bricks");
    stations[0]->onTriggerEntry(first);
    Object& sacks = first.object();
    // The load has to leave its parent, or it would go on moving with the picker instead of
    // staying at the spot.
    EXPECT_EQ(sacks.parent(), nullptr) << "taken off the picker";
    EXPECT_FALSE(first.enabled());
    EXPECT_EQ(logLines().back(), "(0, 0, 10)") << "the station's place";
    EXPECT_FALSE(stationOf(0).getComponent<PopUp>()->Pop);
    EXPECT_FALSE(shown("Station1"));
    EXPECT_TRUE(shown("Target2"));
    EXPECT_TRUE(stationOf(1).getComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(stationOf(1).getComponent<PopUp>()->Pop) << "the next one keeps pulsing";
    EXPECT_TRUE(shown("Bricks")) << "the other load stays on the picker";
    runFor(1.1);
    // The station is hidden by now, but its spot still has a world position to compare with: (0,
    // 0.5, 10), since the turn about the vertical axis does not move an offset that is straight
    // up.
    const Transform& spot = world().find("Spot1")->transform();
    EXPECT_NEAR(glm::distance(sacks.transform().position(), spot.position()), 0, 1e-3f);
    EXPECT_NEAR(sacks.transform().euler().y, 75, 1e-2f) << "the station's 30 and the spot's own 45";
    EXPECT_FALSE(manager->isCompleted);
}

TEST_F(DropChain, TheLastStationCompletesOnceWhateverAsksAgain) {
    runFrames(1);
    picker->onTriggerEntry(pickerPart());
    // No frame runs between the entries, so a station has to arm the next within the call itself.
    for (int i = 0; i < 3; ++i) stations[i]->onTriggerEntry(load(("Load" + std::to_string(i)).c_str()));
    EXPECT_TRUE(manager->isCompleted);
    EXPECT_FALSE(shown("Station3"));
    EXPECT_TRUE(shown("FinishedMark"));
    EXPECT_TRUE(world().find("FinishedPad")->getComponent<BoxCollider>()->enabled());
    // Another load in the same step, and another completion request from elsewhere.
    stations[2]->onTriggerEntry(load("Late"));
    GameManager::instance->LevelComplete();
    // The line is logged on completion, so finding it once shows that neither repeated request
    // went through.
    EXPECT_EQ(logged("Level Complete Fun"), 1);
}

TEST_F(DropChain, OnlyTheirOwnTagsMoveTheChain) {
    runFrames(1);
    // Includes the tag of the loads, which is right for a station but must not set off the picker.
    // The second list has the picker's tag for the opposite case.
    for (const char* tag : {"Untagged", "picker", "Things", "Hand"}) {
        SCOPED_TRACE(tag);
        Object& other = part(tag);
        other.tag = tag;
        picker->onTriggerEntry(other.addComponent<BoxCollider>());
    }
    EXPECT_TRUE(shown("PickUp"));
    EXPECT_FALSE(shown("Target1"));
    for (const char* tag : {"Untagged", "things", "Picker", "Trailer"}) {
        SCOPED_TRACE(tag);
        Object& other = part(tag, true, world().find("Loads"));
        other.tag = tag;
        BoxCollider& box = other.addComponent<BoxCollider>();
        // Every station gets the box, the unarmed ones too, because a direct call does not depend
        // on their colliders being enabled.
        for (DropHere* station : stations) station->onTriggerEntry(box);
        EXPECT_EQ(other.parent(), world().find("Loads"));
        EXPECT_TRUE(box.enabled());
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(stationOf(i).activeSelf()) << i;
    EXPECT_FALSE(manager->isCompleted);
}

// The truck drives into its stop: its tagged part hangs two steps below the truck.
class TruckStop : public TrailerLevel {
protected:
    TruckStop() {
        Object& stopObject = part("Stop");
        stop = &stopObject.addComponent<StopTruck>();
        stopObject.addComponent<BoxCollider>().isTrigger = true;
        // Under a turned yard: the truck takes the spot's own rotation, as its stop has always read it.
        Object& yard = part("Yard");
        // The spot has no offset of its own, so it lies at the yard's (20, 0, 5). Its world
        // heading is 40 + 90 = 130, which differs from its own 90.
        yard.transform().setPosition({20, 0, 5});
        yard.transform().setEuler({0, 40, 0});
        Object& spot = part("Spot", true, &yard);
        spot.transform().setLocalEuler({0, 90, 0});
        stop->TruckPosition = &spot;
        // These four start hidden and must come up at the stop, while the driving camera and
        // controls start visible and must go.
        stop->Things = &part("Things", false);
        stop->Cement = &part("Cement", false);
        stop->Cam = &part("ArmCamera", false);
        stop->Controls = &part("ArmControls", false);
        stop->Rig_Cam = &part("DriveCamera");
        stop->VehicleControls = &part("DriveControls");
        Object& truck = part("Truck");
        truck.addComponent<RigidBody>();
        truck.addComponent<VehicleController>();
        Object& cab = part("Cab", true, &truck);
        Object& bumper = part("Bumper", true, &cab);
        // The tag and collider are on the bumper, but the body and the controller are on the truck
        // two levels up. The stop has to climb from the collider it is given to the object it
        // parks.
        bumper.tag = "Trailer";
        front = &bumper.addComponent<BoxCollider>();
    }
    Object& truck() { return *world().find("Truck"); }

    StopTruck* stop = nullptr;
    BoxCollider* front = nullptr;
};

TEST_F(TruckStop, ParksTheTruckOutOfThePlayersHandsAndShowsTheLoads) {
    runFrames(1);
    stop->onTriggerEntry(*front);
    EXPECT_FALSE(world().find("Stop")->getComponent<BoxCollider>()->enabled()) << "it fires once";
    EXPECT_FALSE(shown("DriveControls"));
    EXPECT_TRUE(shown("ArmControls"));
    EXPECT_TRUE(shown("Things"));
    EXPECT_TRUE(shown("Cement"));
    EXPECT_FALSE(shown("DriveCamera"));
    EXPECT_TRUE(shown("ArmCamera"));
    EXPECT_FALSE(truck().getComponent<VehicleController>()->canControl);
    // The list must hold this one entry and nothing else.
    EXPECT_EQ(truck().getComponent<RigidBody>()->constraints, std::vector<Freeze>{Freeze::All});
    runFor(1.1);
    EXPECT_NEAR(glm::distance(truck().transform().position(), glm::vec3(20, 0, 5)), 0, 1e-3f);
    // 90 is the spot's own rotation; its world heading would give 130. The drop stations differ
    // here, since they set a load down by the world heading.
    EXPECT_NEAR(truck().transform().euler().y, 90, 1e-2f);
}

TEST_F(TruckStop, AnotherTagLeavesTheTruckToThePlayer) {
    runFrames(1);
    for (const char* tag : {"Untagged", "trailer", "Player"}) {
        // The same bumper is given another tag for each try. Parking is not undone, so the checks
        // after the loop would show it whichever tag had caused it.
        front->object().tag = tag;
        stop->onTriggerEntry(*front);
    }
    EXPECT_TRUE(world().find("Stop")->getComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(truck().getComponent<VehicleController>()->canControl);
    EXPECT_TRUE(shown("DriveControls"));
    EXPECT_FALSE(shown("Things"));
}

} // namespace
} // namespace sw::test
