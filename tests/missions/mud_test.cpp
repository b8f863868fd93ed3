// The digging level's mud: the bucket scooping at the pile and filling the truck, the lumps let
// go one by one, and the loads that fall out of a tipped part.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "missions/drop_mud.h"
#include "machines/fall_down.h"
#include "missions/mud_triggers.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "mission_fixture.h"

namespace sw::test {
namespace {

// The test calls onTriggerEntry itself with colliders from entering(), so the test decides which
// handler runs and when, and not where the parts stand. AddMud and FillMachine each get a hidden
// mud part to show.
class Mud : public MissionTest {
protected:
    // Gives back the new object's collider, since that is what a trigger handler receives; the
    // handler has to get from it to the object to read the tag. The object is used by reference,
    // so calling this twice with one tag does no harm even though both objects share a name.
    Collider& entering(const char* tag) {
        Object& o = part(std::string("Entering") + tag);
        o.tag = tag;
        return o.addComponent<BoxCollider>();
    }
};

TEST_F(Mud, OnlyTheBucketScoopsAndFills) {
    Object& pile = part("PileTrigger");
    AddMud& scoop = pile.addComponent<AddMud>();
    // The mud starts hidden, so finding it shown later proves that the handler ran.
    scoop.mud = &part("BucketMud", false);
    FillMachine& fill = part("TruckBed").addComponent<FillMachine>();
    fill.Mud = &part("TruckMud", false);
    runFrames(1);
    // "hand" differs from the accepted "Hand" only in its first letter, which pins the tag
    // comparison as case-sensitive.
    for (const char* tag : {"Untagged", "hand", "Player", "Picked"}) {
        SCOPED_TRACE(tag);
        scoop.onTriggerEntry(entering(tag));
        fill.onTriggerEntry(entering(tag));
        EXPECT_TRUE(shown("PileTrigger"));
        EXPECT_FALSE(shown("BucketMud"));
        EXPECT_FALSE(shown("TruckMud"));
    }
    Collider& bucket = entering("Hand");
    scoop.onTriggerEntry(bucket);
    EXPECT_FALSE(shown("PileTrigger"));
    EXPECT_TRUE(shown("BucketMud"));
    // The same collider enters twice. The mud must stay shown, which would fail if the handler
    // toggled it.
    fill.onTriggerEntry(bucket);
    fill.onTriggerEntry(bucket);
    EXPECT_TRUE(shown("TruckMud")) << "a second load changes nothing";
}

class MudLumps : public MissionTest {
protected:
    // lumps[i] is the object behind the component's field Mud(i+1), so the index follows the order
    // in which Drop looks through them.
    struct Bucket {
        DropMud* drop = nullptr;
        std::vector<Object*> lumps;
    };
    // Builds a bucket whose lumps are held: child of the bucket, kinematic, without gravity and
    // with the collider off. Each of these is the opposite of what the test expects after a drop,
    // so no check can pass by default.
    Bucket bucket(const std::string& name) {
        Bucket b;
        Object& o = part(name);
        b.drop = &o.addComponent<DropMud>();
        // Pointers to the three reference fields let the loop wire them by index; their order here
        // fixes which lump is number 0, 1 and 2.
        Ref<Object>* fields[] = {&b.drop->Mud1, &b.drop->Mud2, &b.drop->Mud3};
        for (int i = 0; i < 3; ++i) {
            Object& lump = part(name + " mud " + std::to_string(i + 1), true, &o);
            lump.addComponent<BoxCollider>().setEnabled(false);
            RigidBody& body = lump.addComponent<RigidBody>();
            body.isKinematic = true;
            body.useGravity = false;
            *fields[i] = &lump;
            b.lumps.push_back(&lump);
        }
        return b;
    }
    // Reads the kinematic flag alone and needs a lump that has a RigidBody; gravity, parent and
    // collider are checked separately.
    static bool released(Object* lump) { return !lump->getComponent<RigidBody>()->isKinematic; }
};

TEST_F(MudLumps, EachDropLetsGoOfTheNextLumpStillHeld) {
    struct Case {
        const char* name;
        int hidden;                  // a lump hidden before the drops, or -1
        std::vector<int> order;      // the lumps let go, one per drop
    };
    // With lump 1 hidden, the first Drop frees lump 0 and the second goes past lump 1 to free lump
    // 2, so two drops use up that bucket.
    const Case cases[] = {{"all held", -1, {0, 1, 2}}, {"second hidden", 1, {0, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bucket b = bucket(c.name);
        if (c.hidden >= 0) b.lumps[static_cast<std::size_t>(c.hidden)]->setActive(false);
        runFrames(1);
        for (int expected : c.order) {
            Object* lump = b.lumps[static_cast<std::size_t>(expected)];
            b.drop->Drop();
            EXPECT_TRUE(released(lump)) << expected;
            EXPECT_TRUE(lump->getComponent<RigidBody>()->useGravity);
            EXPECT_EQ(lump->parent(), nullptr) << "it leaves the bucket";
            EXPECT_FALSE(lump->getComponent<Collider>()->enabled());
            // 0.9 s and then 0.2 s bracket the one-second delay, at 0.9 and 1.1 s after the drop.
            // The wait also ends before the next Drop, so delays never overlap in this test.
            runFor(0.9);
            EXPECT_FALSE(lump->getComponent<Collider>()->enabled());
            runFor(0.2);
            EXPECT_TRUE(lump->getComponent<Collider>()->enabled()) << "its collider comes on a second later";
        }
        // Drops what earlier calls logged, so the empty-log check below speaks for the extra Drop
        // alone.
        Log::get().clear();
        b.drop->Drop();   // none left: nothing happens
        // Even with nothing else left to let go, the extra Drop must not fall back on the hidden
        // lump.
        if (c.hidden >= 0) {
            EXPECT_FALSE(released(b.lumps[static_cast<std::size_t>(c.hidden)]));
        }
        // Outlasts the one-second collider delay, so a delayed step left behind by the extra Drop
        // would have had time to log something.
        runFor(1.1);
        EXPECT_TRUE(logLines().empty());
    }
}

class TippedLoad : public MissionTest {};

TEST_F(TippedLoad, FallsOutOnlyPastTheThreshold) {
    struct Case {
        const char* name;
        bool second;   // FallDown2 rather than FallDown
        float z;
        bool falls;
    };
    // The two components tip in opposite directions: FallDown lets go below 0 and FallDown2 above
    // 0.57. Both limits are strict, so a part exactly at its limit keeps the load.
    const Case cases[] = {
        {"down at 0", false, 0.0f, false},   {"down just below 0", false, -0.01f, true}, {"down above 0", false, 0.3f, false},
        {"down2 at 0.57", true, 0.57f, false}, {"down2 past 0.57", true, 0.58f, true}, {"down2 below", true, -0.5f, false},
    };
    // Each tipper hangs under this machine because a part without a parent keeps its load, as the
    // next test shows.
    Object& machine = part("Machine");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& tipper = part(std::string("Tipper ") + c.name, true, &machine);
        Object& load = part(std::string("Load ") + c.name, true, &tipper);
        // Both branches give a FallDown reference, so FallDown2 has to stay derived from FallDown
        // for this line to compile.
        FallDown& fall = c.second ? tipper.addComponent<FallDown2>() : tipper.addComponent<FallDown>();
        fall.mud = &load;
        // A quaternion whose z component is exactly the case's: a turn about z alone.
        const float w = std::sqrt(1 - c.z * c.z);
        // glm::quat takes w first. For z = 0.58, w is about 0.815, a turn of roughly 71 degrees; w
        // keeps the quaternion at unit length.
        tipper.transform().setLocalRotation(glm::quat(w, 0, 0, c.z));
        // The second frame gives the component a chance to act again on a load that has already
        // fallen, which the body count below would reveal.
        runFrames(2);
        EXPECT_EQ(load.parent() == nullptr, c.falls);
        // The load starts without a body; the fall is what adds one, so null is the right result
        // for the cases that stay.
        RigidBody* body = load.getComponent<RigidBody>();
        EXPECT_EQ(body != nullptr, c.falls);
        if (body) {
            EXPECT_TRUE(body->useGravity);
        }
        EXPECT_EQ(load.getComponents<RigidBody>().size(), c.falls ? 1u : 0u) << "one body, however many frames";
    }
}

// Two separate reasons to stay, each on its own part, with both parts tipped far enough that the
// angle cannot be the reason.
TEST_F(TippedLoad, AHiddenLoadOrAPartWithoutAParentStays) {
    Object& machine = part("Machine");
    Object& tipper = part("Bucket", true, &machine);
    Object& hiddenLoad = part("HiddenMud", false, &tipper);
    tipper.addComponent<FallDown>().mud = &hiddenLoad;
    Object& loose = part("LooseBed");
    Object& looseLoad = part("BedMud", true, &loose);
    loose.addComponent<FallDown>().mud = &looseLoad;
    // Minus 40 degrees about z gives a quaternion z of sin(-20 degrees), about -0.34, well past
    // FallDown's limit of 0.
    const glm::quat tipped = glm::angleAxis(glm::radians(-40.0f), glm::vec3(0, 0, 1));
    tipper.transform().setLocalRotation(tipped);
    loose.transform().setLocalRotation(tipped);
    runFrames(2);
    EXPECT_EQ(hiddenLoad.parent(), &tipper);
    EXPECT_EQ(looseLoad.parent(), &loose);
}

} // namespace
} // namespace sw::test
