// The triggers that move the pour, demolition and road levels on: the mixer parked at its spot,
// debris counted into the collection zone, road segments shown under the roller, and the clip
// calls of the digging level.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "flow/counter.h"
#include "missions/clip_calls.h"
#include "missions/debris_triggers.h"
#include "missions/show_road.h"
#include "missions/stop_here.h"
#include "platform/anim/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/scene/mesh_renderer.h"
#include "mission_fixture.h"

namespace sw::test {
namespace {

// Feeds colliders straight into each trigger's onTriggerEntry, with no physics contact needed, and
// then checks what changed in the scene. The tag of the entering object decides whether a trigger
// reacts, so most tests send in wrong tags beside the right one. Some effects show as soon as the
// call returns, while others need a frame or some seconds, which is why runFrames and runFor stand
// between the checks. Counter::Count is static and shared by the counting triggers, so tests set
// it directly to start close to a limit.
class Triggers : public MissionTest {
protected:
    // A piece of the old building: a box and a body.
    Object& piece(const std::string& name, const char* tag) {
        Object& o = part(name);
        o.tag = tag;
        o.addComponent<BoxCollider>();
        o.addComponent<RigidBody>();
        return o;
    }
    // Both halves must hold, the collider off and the body kinematic, so a false result says that
    // at least one of them has not happened.
    static bool settled(Object& o) {
        return !o.getComponent<Collider>()->enabled() && o.getComponent<RigidBody>()->isKinematic;
    }
};

TEST_F(Triggers, StopHereFreezesTheMixerAndParksItOnItsPose) {
    // Under a turned road: the spot's own rotation is the parking heading, not its world one.
    Object& spotParent = part("Road");
    // The parent's turn of 30 and the spot's own 90 add up to a world heading of 120. That keeps
    // the two readings apart, and the final check wants 90.
    spotParent.transform().setPosition({100, 0, 0});
    spotParent.transform().setEuler({0, 30, 0});
    Object& spot = part("MixturePosition", true, &spotParent);
    spot.transform().setLocalPosition({4, 0.5f, -2});
    spot.transform().setLocalEuler({0, 90, 0});
    Object& trigger = part("PourSpot");
    trigger.addComponent<BoxCollider>().isTrigger = true;
    StopHere& stop = trigger.addComponent<StopHere>();
    stop.MixturePosition = &spot;
    stop.Engineer = &part("Engineer", false);
    stop.Cam = &part("PourCamera", false);
    stop.Controls = &part("PourControls", false);
    stop.Press = &part("Press", false);
    stop.rig_cam = &part("RigCamera");
    stop.Vehicle = &part("Vehicle", false);
    runFrames(1);
    // The vehicle was hidden when it was assigned, so the behaviour itself brings it out in its
    // first frame.
    EXPECT_TRUE(shown("Vehicle"));

    Object& stranger = piece("Car", "Player");
    stop.onTriggerEntry(*stranger.getComponent<Collider>());
    EXPECT_TRUE(trigger.getComponent<Collider>()->enabled()) << "only the mixer parks";

    Object& mixer = part("Mixer");
    // The tag and the body have to be in place before the entry below, because the trigger works
    // on them during that call.
    mixer.tag = "Mixture";
    RigidBody& body = mixer.addComponent<RigidBody>();
    stop.onTriggerEntry(mixer.addComponent<BoxCollider>());
    EXPECT_FALSE(trigger.getComponent<Collider>()->enabled()) << "it fires once";
    // 63 is binary 111111, so all six low bits are set.
    EXPECT_EQ(body.constraintBits(), 63);
    for (const char* on : {"PourCamera", "PourControls", "Engineer", "Press"}) EXPECT_TRUE(shown(on)) << on;
    EXPECT_FALSE(shown("RigCamera"));
    EXPECT_FALSE(shown("Vehicle"));
    // The mixer needs time to reach its place. The switches above were checked with no frame run,
    // so they happen inside the call.
    runFor(1.1);
    EXPECT_NEAR(glm::distance(mixer.transform().position(), spot.transform().position()), 0, 1e-3f);
    EXPECT_NEAR(mixer.transform().euler().y, 90, 1e-2f);
}

TEST_F(Triggers, The108thPieceCompletesTheLevelAndTheCountReadsZeroAfter) {
    Object& zone = part("Zone");
    RemovoPartsCollider& collect = zone.addComponent<RemovoPartsCollider>();
    runFrames(1);
    // Near misses of the counted tag: a longer one, an unrelated one and one that differs in case.
    // The match has to be on the whole, case-sensitive tag.
    for (const char* tag : {"Particles2", "Untagged", "particles"}) {
        Object& other = piece(std::string("Not ") + tag, tag);
        collect.onTriggerEntry(*other.getComponent<Collider>());
        EXPECT_FALSE(settled(other)) << tag;
    }
    EXPECT_EQ(Counter::Count, 0);
    // Stands in for 106 pieces already collected. The next entry makes 107, which is logged but
    // does not complete, and the one after makes 108.
    Counter::Count = 106;
    Object& next = piece("Piece107", "Particles");
    collect.onTriggerEntry(*next.getComponent<Collider>());
    EXPECT_TRUE(settled(next));
    EXPECT_EQ(logLines().back(), "107this is count");
    runFrames(1);
    EXPECT_FALSE(completed());
    Object& last = piece("Piece108", "Particles");
    collect.onTriggerEntry(*last.getComponent<Collider>());
    runFrames(1);
    EXPECT_TRUE(completed());
    // The count is back at zero by the end of the frame that completes the level, so 108 can't be
    // read from it here.
    EXPECT_EQ(Counter::Count, 0);
}

TEST_F(Triggers, RoofPiecesStopInTheZoneWithoutCounting) {
    RemoveParticles2& roofZone = part("RoofZone").addComponent<RemoveParticles2>();
    // The tag that counts in the other zone must do nothing here, and the roof tag is ignored
    // there in turn.
    Object& counted = piece("Wall", "Particles");
    roofZone.onTriggerEntry(*counted.getComponent<Collider>());
    EXPECT_FALSE(settled(counted));
    Object& roof = piece("Roof", "Particles2");
    roofZone.onTriggerEntry(*roof.getComponent<Collider>());
    EXPECT_TRUE(settled(roof));
    EXPECT_EQ(Counter::Count, 0);
}

TEST_F(Triggers, HideTakesWhateverEnters) {
    Hide& end = part("RoadEnd").addComponent<Hide>();
    for (const char* tag : {"Untagged", "Player", "Particles"}) {
        Object& o = piece(std::string("Entering ") + tag, tag);
        end.onTriggerEntry(*o.getComponent<Collider>());
        // The check reads the object's own active flag, so the object itself must have been
        // switched off.
        EXPECT_FALSE(o.activeSelf()) << tag;
    }
}

TEST_F(Triggers, RoadSegmentsCountEveryRollerEntryAndCompleteAtFive) {
    struct Case {
        int countBefore;
        int entries;        // roller entries, spread over the segments
        bool completes;
    };
    // Completion comes on reaching exactly five: 3 + 2 and 0 + 5 complete, 4 falls short, and 5 +
    // 1 makes 6, which has gone past it.
    for (const Case c : {Case{3, 2, true}, Case{0, 4, false}, Case{0, 5, true}, Case{5, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.countBefore << " then " << c.entries);
        // The cases share one manager, so a completion left by one case has to be cleared before
        // the next.
        manager->isCompleted = false;
        Counter::Count = c.countBefore;
        std::vector<ShowRoad*> segments;
        for (int i = 0; i < 3; ++i) {
            Object& s = part("Segment" + std::to_string(i));
            s.addComponent<MeshRenderer>().setEnabled(false);
            segments.push_back(&s.addComponent<ShowRoad>());
        }
        runFrames(1);
        Object& other = piece("Truck", "Player");
        segments[0]->onTriggerEntry(*other.getComponent<Collider>());
        EXPECT_FALSE(segments[0]->object().getComponent<MeshRenderer>()->enabled()) << "only the roller shows it";
        Object& roller = piece("Roller", "Roller");
        // Entries go round the three segments. Five of them land on 0, 1, 2, 0, 1, so a segment
        // that is already shown counts again.
        for (int e = 0; e < c.entries; ++e) segments[static_cast<std::size_t>(e % 3)]->onTriggerEntry(*roller.getComponent<Collider>());
        EXPECT_TRUE(segments[0]->object().getComponent<MeshRenderer>()->enabled());
        EXPECT_EQ(Counter::Count, c.countBefore + c.entries);
        // Completion is delayed: it must not have come after 1.9 seconds and must be there after
        // 2.1.
        runFor(1.9);
        EXPECT_FALSE(completed());
        runFor(0.2);
        EXPECT_EQ(completed(), c.completes);
    }
}

TEST_F(Triggers, ClipCallsShowThePileAndHaltTheHand) {
    ShowPile& pile = part("Crane").addComponent<ShowPile>();
    pile.Pile = &part("Pile", false);
    pile.ShowPile2();
    EXPECT_TRUE(shown("Pile"));
    EXPECT_EQ(logLines().back(), "this is jere");
    Object& hand = part("Hand");
    Animator& waving = hand.addComponent<Animator>();
    StopHand& stop = part("Worker").addComponent<StopHand>();
    // The behaviour sits on the worker but halts the animator of another object, which it reaches
    // through this reference.
    stop.Hand = &hand;
    stop.Stop();
    EXPECT_FALSE(waving.enabled());
}

} // namespace
} // namespace sw::test
