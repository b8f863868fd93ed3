// Trigger entry: once per pass, to both objects and to the owner of the body; disabled colliders
// and hidden objects take no part, also when a hook switches them off in the same step; a load
// carried in the hook's compound body fires the drop area.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/core/world.h"
#include "platform/physics/physics_settings.h"

namespace sw::test {
namespace {

// On trigger entry, switches another collider off or hides its object.
class Switcher : public Behaviour {
    SW_TYPE(Switcher, Behaviour)
public:
    // Must be set before the first contact, since the hook uses it without a check. It may be a
    // collider on another object, or the very one the entry is about.
    Collider* target = nullptr;
    bool hide = false;
    void onTriggerEntry(Collider&) override {
        if (hide) target->object().setActive(false);
        else target->setEnabled(false);
    }
};
SW_REGISTER(Switcher) {}

class Triggers : public PhysicsTest {};

// One of the two objects is the trigger and the other is solid. The gate has no body, so the
// moving side is the one whose body varies.
struct PassCase {
    const char* name;
    bool kinematic;
    bool triggerOnMover;
};

// Both kinds of mover cover the same ground. The kinematic one is shifted 0.1 m before each step,
// the dynamic one goes at 5 m/s for steps of 0.02 s, also 0.1 m. A hundred steps take it from x =
// -5 through the gate to x = 5, and the second pass brings it back.
TEST_F(Triggers, APassThroughFiresEntryOnceOnEachSide) {
    const PassCase cases[] = {
        {"kinematic mover through a trigger", true, false},
        {"dynamic mover through a trigger", false, false},
        {"kinematic trigger over a static box", true, true},
        {"dynamic trigger over a static box", false, true},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world and one log, so both are emptied or the counts below would
        // include the case before.
        world().clear();
        Log::get().clear();
        Object& gate = object("Gate");
        box(gate, glm::vec3(2), !c.triggerOnMover);
        logged(gate);
        Object& mover = object("Mover", {-5, 0, 0});
        box(mover, glm::vec3(1), c.triggerOnMover);
        RigidBody& rb = body(mover, c.kinematic);
        logged(mover);
        for (int pass = 1; pass <= 2; ++pass) {
            const float dir = pass == 1 ? 1.0f : -1.0f;
            // Set once per pass. Nothing slows the body, as gravity is off and one of the two
            // colliders is a trigger.
            if (!c.kinematic) rb.setVelocity({5 * dir, 0, 0});
            for (int i = 0; i < 100; ++i) {
                if (c.kinematic) mover.transform().translate({0.1f * dir, 0, 0});
                steps(1);
            }
            // The counts run on over both passes, 1 after the way out and 2 after the way back. So
            // a long overlap must not fire again, while leaving and coming back must.
            EXPECT_EQ(count("Mover trigger Gate"), pass);
            EXPECT_EQ(count("Gate trigger Mover"), pass);
        }
        // Ten metres out and ten back end where it began. A mover that was blocked or deflected by
        // the gate would end elsewhere.
        EXPECT_NEAR(mover.transform().position().x, -5, 1e-3);
    }
}

// The machine has a body but no collider, and the bucket has a collider but no body. A line logged
// for the machine can therefore only have come through the bucket.
TEST_F(Triggers, AColliderOnAChildReachesTheOwnerOfItsBody) {
    Object& machine = object("Machine", {-4, 0, 0});
    body(machine, true);
    logged(machine);
    Object& bucket = object("Bucket", {0, 1, 0}, &machine);
    box(bucket, glm::vec3(1), true);
    logged(bucket);
    Object& load = object("Load", {0, 1, 0});
    box(load);
    logged(load);
    steps(1);
    EXPECT_EQ(bucket.getComponent<BoxCollider>()->attachedBody(), machine.getComponent<RigidBody>());
    // The bucket starts at x = -4 and ends at x = 0, right on the load. With boxes 1 m wide the
    // overlap begins near x = -1, after about 30 steps.
    for (int i = 0; i < 40; ++i) {
        machine.transform().translate({0.1f, 0, 0});
        steps(1);
    }
    EXPECT_EQ(count("Bucket trigger Load"), 1);
    EXPECT_EQ(count("Machine trigger Load"), 1);
    // The load is told of the collider that touched it, so its line names the bucket and not the
    // machine that owns the body.
    EXPECT_EQ(count("Load trigger Bucket"), 1);
}

struct SwitchCase {
    const char* name;
    bool beforehand;   // else inside the first trigger's hook
    bool hide;         // else the collider is disabled
};

// First and Second are boxes of equal size in the same place, so the mover reaches both in the
// same step. In the last two cases the switching off thus happens while that step's entries are
// being told, and Second's entry must still be dropped.
TEST_F(Triggers, SwitchedOffCollidersFireNothingEvenFromInsideAnotherHook) {
    const SwitchCase cases[] = {
        {"collider disabled beforehand", true, false},
        {"object hidden beforehand", true, true},
        {"collider disabled by the first hook", false, false},
        {"object hidden by the first hook", false, true},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        world().clear();
        Log::get().clear();
        Object& mover = object("Mover", {-3, 0, 0});
        box(mover);
        body(mover, true);
        logged(mover);
        Object& first = object("First");
        box(first, glm::vec3(1), true);
        Object& second = object("Second");
        BoxCollider& secondBox = box(second, glm::vec3(1), true);
        logged(second);
        if (c.beforehand) {
            if (c.hide) second.setActive(false);
            else secondBox.setEnabled(false);
        } else {
            // Added only in the hook cases. When Second was switched off beforehand, First has no
            // hook that does anything.
            Switcher& s = first.addComponent<Switcher>();
            s.target = &secondBox;
            s.hide = c.hide;
        }
        // From x = -3 the mover meets the boxes near x = -1, after about 20 steps, and stops at x
        // = 0 inside them.
        for (int i = 0; i < 30; ++i) {
            mover.transform().translate({0.1f, 0, 0});
            steps(1);
        }
        // Shows that the mover did get there. Without it, the two zeros below would also hold for
        // a mover that touched nothing.
        EXPECT_EQ(count("Mover trigger First"), 1);
        EXPECT_EQ(count("Mover trigger Second"), 0);
        EXPECT_EQ(count("Second trigger Mover"), 0);
    }
}

// At 2 m/s a hundred steps of 0.02 s are 4 m, which would take the crate from x = -3 to x = 1.
// Solid, the wall stops it near x = -1, where the faces meet. As a trigger it lets the crate go on
// from there to about x = 3.
TEST_F(Triggers, ASolidColliderTurnedIntoATriggerFiresInsteadOfBlocking) {
    Object& wall = object("Wall");
    BoxCollider& wallBox = box(wall, {1, 4, 4});
    logged(wall);
    Object& crate = object("Crate", {-3, 0, 0});
    box(crate);
    RigidBody& rb = body(crate);
    logged(crate);
    rb.setVelocity({2, 0, 0});
    steps(100);
    EXPECT_EQ(count("Crate collision Wall"), 1);
    EXPECT_LT(crate.transform().position().x, 0) << "blocked";
    wallBox.isTrigger = true;
    // The collision took the crate's speed, so it needs a new push to reach the wall again.
    rb.setVelocity({2, 0, 0});
    steps(100);
    EXPECT_EQ(count("Crate trigger Wall"), 1);
    EXPECT_GT(crate.transform().position().x, 1) << "through it";
}

// Here one pair has two sides to tell. The mover's hook disables the gate's collider, and the gate
// must then not hear of the entry that caused it.
TEST_F(Triggers, AColliderDisabledByTheOtherSidesHookTellsItsObjectNothingOfThatEntry) {
    Object& mover = object("Mover", {-3, 0, 0});
    box(mover);
    body(mover, true);
    Object& gate = object("Gate");
    BoxCollider& gateBox = box(gate, glm::vec3(1), true);
    logged(gate);
    Switcher& s = mover.addComponent<Switcher>();
    s.target = &gateBox;
    for (int i = 0; i < 30; ++i) {
        mover.transform().translate({0.1f, 0, 0});
        steps(1);
    }
    // Guards the count below, which would be 0 as well if the two had never met.
    EXPECT_FALSE(gateBox.enabled()) << "the mover's hook ran";
    EXPECT_EQ(count("Gate trigger Mover"), 0);
}

// The boxes overlap fully and one is a trigger, so the only thing that keeps them silent is that
// neither has a body.
TEST_F(Triggers, TwoStaticCollidersNeverFire) {
    Object& a = object("A");
    box(a, glm::vec3(1), true);
    logged(a);
    Object& b = object("B");
    box(b);
    logged(b);
    steps(5);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(Triggers, ABodysOwnTriggerNeverFiresOnItsOwnSolidParts) {
    // A bucket's trigger sits inside the arm that carries it, on the same machine.
    Object& machine = object("Machine");
    body(machine);
    logged(machine);
    Object& arm = object("Arm", {0, 0, 0}, &machine);
    box(arm, glm::vec3(2));
    logged(arm);
    // The bucket's box spans x from 0 to 1 and the arm's from -1 to 1, so they overlap from the
    // first step on.
    Object& bucket = object("Bucket", {0.5f, 0, 0}, &machine);
    box(bucket, glm::vec3(1), true);
    logged(bucket);
    steps(5);
    EXPECT_TRUE(logLines().empty()) << ::testing::PrintToString(logLines());
}

TEST_F(Triggers, LayersThatTheSettingsKeepApartFireNothing) {
    Object& settings = object("Settings");
    settings.addComponent<PhysicsSettings>().ignoredLayerPairs = {"3 4"};
    // The pairs are filled in after the component was added, so the object is switched off and on
    // again with the list in place before any step runs.
    settings.setActive(false);
    settings.setActive(true);
    Object& gate = object("Gate");
    gate.layer = 3;
    box(gate, glm::vec3(1), true);
    logged(gate);
    Object& mover = object("Mover");
    mover.layer = 4;
    box(mover);
    body(mover, true);
    steps(3);
    EXPECT_EQ(count("Gate trigger Mover"), 0);
    // Neither object moves in this test. The boxes overlap all along, and the change of layer
    // alone has to bring the entry.
    mover.layer = 5;
    steps(1);
    EXPECT_EQ(count("Gate trigger Mover"), 1);
    // One step on the ignored layer ends the contact. Without it, taking the settings away would
    // find the pair already touching and the count would stay at 1.
    mover.layer = 4;
    steps(1);
    settings.setActive(false);
    steps(1);
    EXPECT_EQ(count("Gate trigger Mover"), 2) << "without the settings every layer meets";
}

TEST_F(Triggers, LayerPairsAreTwoLayerNumbers) {
    using P = std::optional<std::pair<int, int>>;
    // Extra spaces are allowed, both numbers must lie in 0 to 31, and a layer may be paired with
    // itself. Anything other than exactly two such numbers gives no pair.
    const std::pair<const char*, P> cases[] = {
        {"8 9", P{{8, 9}}}, {" 0  31 ", P{{0, 31}}}, {"9 9", P{{9, 9}}},
        {"8", P{}}, {"8 9 10", P{}}, {"8 32", P{}}, {"-1 2", P{}}, {"a b", P{}}, {"", P{}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(PhysicsSettings::parsePair(text), expected) << text;
}

struct CarryCase {
    const char* name;
    bool heldAsTrigger;
    bool ownBodyAfter;   // let go with a body of its own, or static
};

// The crane hook: the load's body goes, the load becomes a child of the hook and joins its body, so
// the drop area fires as the hook carries it there; let go, it has its own body again.
TEST_F(Triggers, ALoadReparentedOntoTheHookFiresTheDropAreaAsTheHookCarriesIt) {
    // Each case changes both flags at once, so the two together cover each value of each flag, not
    // all four combinations.
    const CarryCase cases[] = {{"held solid, let go with a body", false, true}, {"held as a trigger, let go static", true, false}};
    for (const CarryCase& c : cases) {
        SCOPED_TRACE(c.name);
        world().clear();
        Log::get().clear();
        Object& hook = object("Hook", {0, 6.5f, 0});
        body(hook, true);
        box(hook, glm::vec3(0.5f), true);
        logged(hook);
        Object& load = object("Load", {0, 4, 0});
        BoxCollider& loadBox = box(load);
        RigidBody& own = body(load);
        Object& drop = object("DropArea", {10, 4, 0});
        box(drop, glm::vec3(2), true);
        logged(drop);
        steps(2);
        ASSERT_EQ(loadBox.attachedBody(), &own);

        // The load has to lose its own body before its collider can count as part of the hook's.
        // The reference `own` must not be used after this.
        world().destroy(own);
        // The load has to keep its place in the world, y = 4, when it changes parent, or it would
        // pass above the drop area, which spans y from 3 to 5.
        load.setParent(&hook);
        loadBox.isTrigger = c.heldAsTrigger;
        for (int i = 0; i < 100; ++i) {
            hook.transform().translate({0.1f, 0, 0});
            steps(1);
            if (i == 0) {
                EXPECT_EQ(loadBox.attachedBody(), hook.getComponent<RigidBody>());
            }
        }
        EXPECT_NEAR(load.transform().position().x, 10, 1e-3);
        EXPECT_EQ(count("DropArea trigger Load"), 1);
        // The hook's own box reaches down to y = 6.25 and the drop area only up to 5, so this line
        // can come only from the load's collider.
        EXPECT_EQ(count("Hook trigger DropArea"), 1) << "the hook owns the body the load is part of";

        load.setParent(nullptr);
        loadBox.isTrigger = false;
        if (c.ownBodyAfter) {
            RigidBody& again = body(load, false, true);
            // Half a second of fall at 9.81 m/s/s is about 1.2 m, from y = 4 to about 2.8.
            steps(25);
            EXPECT_EQ(loadBox.attachedBody(), &again);
            EXPECT_LT(load.transform().position().y, 3.0f) << "its own body falls";
        } else {
            // The hook leaves in one jump. A load still tied to it would be dragged back to x = 0.
            hook.transform().translate({-10, 0, 0});
            steps(25);
            EXPECT_EQ(loadBox.attachedBody(), nullptr);
            EXPECT_NEAR(load.transform().position().x, 10, 1e-4f) << "static, it stays where it was let go";
        }
        // The load still overlaps the drop area in both cases, even after the fall, as its top is
        // then at about 3.3. Changing its parent, its body or its trigger flag must not count as a
        // new entry.
        EXPECT_EQ(count("DropArea trigger Load"), 1);
    }
}

} // namespace
} // namespace sw::test
