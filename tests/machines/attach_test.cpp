// The crane hook's grip: what it takes, what it does to a held load, one load at a time across
// hooks, and what a released load gets back.
#include <gtest/gtest.h>

#include "machines/attach_on_collision_qr2.h"
#include "platform/core/object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "platform/ui/button.h"
#include "platform/input/pointer_event.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Sets up what a grip can switch or change, with the load's old parent, both arrows, the drop
// button and the rope's end in a known state. Tests wire btnDrop, ropend and drop themselves when
// they need them, since hook() fills in just the tags and arrows.
class HookGrip : public EngineTest {
protected:
    HookGrip() {
        site = &world().create("Site");
        arrow = &world().create("Arrow");
        arrow2 = &world().create("Arrow2");
        // Starts opposite to the first arrow, so that a grip shows as the two changing places.
        arrow2->setActive(false);
        dropButton = &world().create("DropButton");
        dropButton->addComponent<Button>();
        dropButton->setActive(false);
        ropeEnd = &world().create("RopeEnd");
        // The 5 here differs from the 100 of a load's body, so the rope end's mass tells whether a
        // load is hanging. Being kinematic, the end does not fall during the frames a test runs.
        ropeEnd->addComponent<RigidBody>().mass = 5;
        ropeEnd->getComponent<RigidBody>()->isKinematic = true;
    }

    // Builds a kinematic hook whose box trigger is 1.5 on a side. Its layer 7 is what a taken load
    // is later checked for, and the hook can be placed by its transform because no force moves it.
    AttachOnCollision_QR2& hook(const char* name, glm::vec3 at) {
        Object& h = world().create(name);
        h.layer = 7;
        h.transform().setPosition(at);
        auto& body = h.addComponent<RigidBody>();
        body.isKinematic = true;
        auto& trigger = h.addComponent<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = glm::vec3(1.5f);
        auto& grip = h.addComponent<AttachOnCollision_QR2>();
        grip.tagToAttach = "Load";
        grip.newtag = "Picked";
        grip.Arrow = arrow;
        grip.Arrow2 = arrow2;
        return grip;
    }
    // A load of the given tag, away from every hook, with or without a body of its own.
    Object& load(const char* name, const char* tag, bool withBody = true) {
        // The load starts under site, so a test can tell a return to the old parent from any
        // other. At a height of 50 it is clear of the hooks, which the tests put near the ground,
        // and without gravity it stays there until bringTo moves it.
        Object& l = world().create(name, site);
        l.tag = tag;
        l.transform().setPosition({0, 50, 0});
        l.addComponent<BoxCollider>();
        if (withBody) {
            auto& body = l.addComponent<RigidBody>();
            body.mass = 100;
            body.useGravity = false;
        }
        // A grip hides this child, which gives the tests a visible sign of whether the load was
        // taken.
        l.addChild("Cube");
        return l;
    }
    // Puts the load into the hook's trigger and lets the physics notice.
    void bringTo(Object& l, const AttachOnCollision_QR2& grip) {
        // Moving the load to the hook's exact position also means that, once parented, it has no
        // offset from the hook. The grip comes from the trigger contact during the frames that
        // follow, not from a direct call.
        l.transform().setPosition(grip.transform().position());
        runFrames(3);
    }
    // Calls the button's click handler directly, so no pointer position or hit test takes part.
    void clickDrop() { dropButton->getComponent<Button>()->onPointerClick(PointerEvent{}); }

    PhysicsWorld physics{engine};
    Object* site = nullptr;
    Object* arrow = nullptr;
    Object* arrow2 = nullptr;
    Object* dropButton = nullptr;
    Object* ropeEnd = nullptr;
};

// Checks every side of one grip: the load's parent, body, tag, layer and child, then the arrows,
// the drop objects and the rope.
TEST_F(HookGrip, TakesATaggedLoadOntoTheHook) {
    AttachOnCollision_QR2& grip = hook("Hook", {0, 0, 0});
    grip.btnDrop = dropButton;
    grip.ropend = ropeEnd;
    Object& drop = world().create("DropMark");
    drop.setActive(false);
    grip.drop = &drop;
    Object& tiles = load("Tiles", "Load");
    runFrames(1);
    bringTo(tiles, grip);

    EXPECT_TRUE(Log::get().contains("It is Picked"));
    EXPECT_EQ(grip.picked.get(), &tiles);
    EXPECT_TRUE(AttachOnCollision_QR2::Picked);
    EXPECT_EQ(tiles.parent(), &grip.object());
    // The body is gone while the load hangs, so hadRigidBody() has to remember that there was one
    // for Detach to decide whether to give it back.
    EXPECT_EQ(tiles.getComponent<RigidBody>(), nullptr);
    EXPECT_TRUE(grip.hadRigidBody());
    EXPECT_EQ(tiles.tag, "Picked");
    EXPECT_EQ(tiles.layer, 7);
    EXPECT_FALSE(tiles.findChild("Cube")->activeSelf());
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_TRUE(arrow2->activeSelf());
    EXPECT_TRUE(dropButton->activeSelf());
    EXPECT_TRUE(drop.activeSelf());
    EXPECT_FALSE(tiles.getComponent<BoxCollider>()->isTrigger);
    EXPECT_FLOAT_EQ(ropeEnd->getComponent<RigidBody>()->mass, 100) << "the load's weight hangs on the rope";

    // It rides along with the hook.
    grip.transform().setPosition({3, 4, 5});
    runFrames(2);
    EXPECT_NEAR(glm::distance(tiles.transform().position(), glm::vec3(3, 4, 5)), 0, 1e-3f);
}

// The match is exact, so "load" in lower case is refused. "Picked" is this hook's own newtag,
// which means a load that already carries the held tag is not taken either.
TEST_F(HookGrip, LeavesOtherTagsAlone) {
    AttachOnCollision_QR2& grip = hook("Hook", {0, 0, 0});
    for (const char* tag : {"Untagged", "load", "Picked", "PickAble"}) {
        SCOPED_TRACE(tag);
        Object& other = load(tag, tag);
        runFrames(1);
        bringTo(other, grip);
        EXPECT_EQ(other.parent(), site);
        EXPECT_FALSE(AttachOnCollision_QR2::Picked);
        EXPECT_TRUE(other.findChild("Cube")->activeSelf());
        // Takes the refused load out of the trigger before the next one comes, so that each tag is
        // tried alone.
        other.transform().setPosition({0, 50, 0});
        runFrames(2);
    }
    EXPECT_FALSE(Log::get().contains("It is Picked"));
}

// The hooks stand 20 apart, far more than their 1.5 triggers, so each contact belongs to one hook.
// The beams are offered first to the busy hook and then to the empty one, and the empty one must
// refuse too because Picked is shared by the whole class.
TEST_F(HookGrip, HoldsOneLoadAtATimeAcrossEveryHook) {
    AttachOnCollision_QR2& first = hook("FirstHook", {0, 0, 0});
    AttachOnCollision_QR2& second = hook("SecondHook", {20, 0, 0});
    Object& tiles = load("Tiles", "Load");
    Object& beams = load("Beams", "Load");
    runFrames(1);
    bringTo(tiles, first);
    bringTo(beams, first);
    bringTo(beams, second);
    EXPECT_EQ(beams.parent(), site);
    EXPECT_EQ(beams.tag, "Load");
    EXPECT_EQ(second.picked.get(), nullptr);
    EXPECT_EQ(first.picked.get(), &tiles);
}

TEST_F(HookGrip, TheDropButtonLetsGoAndDoesNothingWithNothingHeld) {
    AttachOnCollision_QR2& grip = hook("Hook", {0, 0, 0});
    grip.btnDrop = dropButton;
    // Added before the frame in which the hook sets itself up, so that frame must clear it when it
    // registers Detach.
    dropButton->getComponent<Button>()->addListener([] { log("a listener left from before"); });
    grip.ropend = ropeEnd;
    Object& glow = world().create("DropGlow");
    glow.setActive(false);
    grip.drop = &glow;
    Object& tiles = load("Tiles", "Load");
    runFrames(1);
    dropButton->setActive(true);
    // With nothing held, Detach must leave lastobject null; the later click after a real grip is
    // the one that fills it.
    clickDrop();
    EXPECT_FALSE(Log::get().contains("a listener left from before")) << "the hook's Detach is the only listener";
    EXPECT_EQ(grip.lastobject.get(), nullptr);
    runFor(0.5);

    bringTo(tiles, grip);
    clickDrop();
    EXPECT_EQ(tiles.parent(), site) << "back under the parent it had";
    EXPECT_EQ(grip.lastobject.get(), &tiles);
    EXPECT_FALSE(AttachOnCollision_QR2::Picked);
    EXPECT_FALSE(dropButton->activeSelf());
    EXPECT_FALSE(glow.activeSelf()) << "the drop place's glow goes out with the load";
    EXPECT_FLOAT_EQ(ropeEnd->getComponent<RigidBody>()->mass, 5);
    EXPECT_EQ(tiles.layer, 7) << "a released load keeps the hook's layer";
}

// Picked is static and outlives a scene. It is set before the hook exists, so the hook has to
// clear it while starting up, or the check for a held load would refuse these tiles.
TEST_F(HookGrip, ANewHookGripsThoughTheLastSceneLeftALoadHanging) {
    // Leaving a level to the menu with a load on the hook leaves the class-wide flag set.
    AttachOnCollision_QR2::Picked = true;
    AttachOnCollision_QR2& grip = hook("Hook", {0, 0, 0});
    Object& tiles = load("Tiles", "Load");
    runFrames(1);
    bringTo(tiles, grip);
    EXPECT_EQ(grip.picked.get(), &tiles);
}

// One way of releasing: whether the load came with a body, the grip's two settings, and whether a
// body is expected afterwards.
struct Release {
    bool hadBody, add_rigidbody, addnew_rigidboy, getsBody;
};

// The rows amount to this: a body appears if addnew_rigidboy is set, or if add_rigidbody is set
// and the load had one. So {false, true, false} gives none, while {true, false, true} gives one.
TEST_F(HookGrip, GivesARigidBodyBackAsConfigured) {
    const Release cases[] = {
        {true, true, false, true},   {true, false, false, false}, {false, true, false, false},
        {false, true, true, true},   {false, false, true, true},  {true, false, true, true},
    };
    AttachOnCollision_QR2& grip = hook("Hook", {0, 0, 0});
    runFrames(1);
    int n = 0;
    for (const Release& c : cases) {
        SCOPED_TRACE(testing::Message() << "had body " << c.hadBody << ", add " << c.add_rigidbody << ", new "
                                        << c.addnew_rigidboy);
        grip.add_rigidbody = c.add_rigidbody;
        grip.addnew_rigidboy = c.addnew_rigidboy;
        Object& l = load(("Load" + std::to_string(n++)).c_str(), "Load", c.hadBody);
        runFrames(1);
        bringTo(l, grip);
        ASSERT_EQ(grip.picked.get(), &l);
        grip.Detach();
        RigidBody* body = l.getComponent<RigidBody>();
        ASSERT_EQ(body != nullptr, c.getsBody);
        if (body) {
            // A load that had a body gets its own 100 back, even in the last row where only
            // addnew_rigidboy is set; one that had none takes the grip's mass.
            EXPECT_FLOAT_EQ(body->mass, c.hadBody ? 100 : grip.mass);
            EXPECT_EQ(body->interpolation, Interpolation::Interpolate);
        }
        // Clears the released load out of the trigger, and half a second outlasts the
        // quarter-second tag delay before the next row.
        l.setActive(false);
        runFor(0.5);
    }
}

// The two frames away and three in bringTo take 5/60 = 0.083 s, so the first tag check falls
// inside the delay. Another 0.2 s makes about 0.283 s, just past it.
TEST_F(HookGrip, AReleasedLoadGetsItsTagBackAfterAQuarterSecond) {
    for (bool oldtag : {true, false}) {
        SCOPED_TRACE(oldtag ? "tag given back" : "untagged for good");
        AttachOnCollision_QR2& grip = hook(oldtag ? "Hook" : "OtherHook", {oldtag ? 0.0f : 40.0f, 0, 0});
        grip.oldtag = oldtag;
        Object& tiles = load(oldtag ? "Tiles" : "OtherTiles", "Load");
        runFrames(1);
        bringTo(tiles, grip);
        grip.Detach();
        // It still lies in the hook's trigger, but carries the held-load tag.
        tiles.transform().setPosition({0, 50, 0});
        // Leaving and coming back makes a fresh contact, so the refusal rests on the "Picked" tag
        // and not on the trigger having fired already.
        runFrames(2);
        bringTo(tiles, grip);
        EXPECT_EQ(tiles.tag, "Picked");
        EXPECT_EQ(grip.picked.get(), nullptr) << "not taken again at once";
        runFor(0.2);   // past 0.25 s after the release
        EXPECT_EQ(tiles.tag, oldtag ? "Load" : "Untagged");
        tiles.setActive(false);
        grip.object().setActive(false);
    }
}

// The load begins under site, so finding it under yard shows that newparent overrides the return
// to the old parent.
TEST_F(HookGrip, PutsAReleasedLoadUnderTheAuthoredParentWhenAsked) {
    AttachOnCollision_QR2& grip = hook("Hook", {0, 0, 0});
    Object& yard = world().create("Yard");
    grip.newparent = true;
    grip.parent = &yard;
    Object& tiles = load("Tiles", "Load");
    runFrames(1);
    bringTo(tiles, grip);
    grip.Detach();
    EXPECT_EQ(tiles.parent(), &yard);
}

} // namespace
} // namespace sw::test
