// The crane mission's drop area: each delivery lets go of the load and sets it down; the first
// grows the roof and opens the second pad, the second finishes the roof, moves the closing
// objects and completes the level five seconds later.
#include <gtest/gtest.h>

#include "flow/counter.h"
#include "flow/game_manager.h"
#include "machines/attach_on_collision_qr2.h"
#include "missions/drop_area1.h"
#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "platform/tween/tween_system.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Fixture for a small crane site in which hook and pad are wired together but contacts are staged:
// tests call onTriggerEntry themselves, so no load has to travel. Tweens run on the engine's
// clock, which is why checks sit just before or just after a tween's end.
class DropArea : public EngineTest {
protected:
    DropArea() {
        engine.addSubsystem(tweens);
        Object& site = world().create("Site");
        auto part = [&](const char* name, bool shown = true) {
            Object& o = world().create(name, &site);
            o.setActive(shown);
            return &o;
        };
        Object& hookObject = *part("Hook");
        hookObject.transform().setPosition({0, 10, 0});
        hook = &hookObject.addComponent<AttachOnCollision_QR2>();
        hook->tagToAttach = "Load";
        hook->newtag = "Picked";
        hook->Arrow = part("ArrowToLoads");
        hook->Arrow2 = part("ArrowToDrop", false);
        Object& pad = *part("Pad");
        pad.transform().setPosition({6, 0, 2});
        // The turn gives the set-down a rotation to copy; with an unturned pad, the rotation check
        // would pass even if nothing were turned.
        pad.transform().setLocalEuler({0, 30, 0});
        area = &pad.addComponent<DropArea1>();
        area->rope = hook;
        area->DropPoint2 = part("SecondPad", false);
        area->camrig = part("PlayerCamera");
        area->cam = part("ClosingCamera", false);
        area->roof = part("Roof");
        // Every expected roof width in these tests starts from this 0.2, including the one for the
        // finishing delivery, because that test presets the count instead of making a first
        // delivery.
        area->roof->transform().setLocalScale({0.2f, 1, 1});
        area->Characters = part("Builders");
        // Pad and hook share the same two arrow objects, so the arrow state a test reads is the
        // joint result of the pick-up and the delivery.
        area->Arrow = hook->Arrow;
        area->Arrow2 = hook->Arrow2;
        for (int i = 0; i < 2; ++i) {
            Object* thing = part(("Thing" + std::to_string(i)).c_str());
            Object* place = part(("Place" + std::to_string(i)).c_str());
            place->transform().setPosition({10.0f * i, 5, -3});
            place->transform().setLocalScale(glm::vec3(2.0f));
            // Obj and Places are matched by index: Thing0 is to end at (0, 5, -3) and Thing1 at
            // (10, 5, -3), both at scale 2. The things start at the origin, so each has a distance
            // to cover.
            area->Obj.push_back(thing);
            area->Places.push_back(place);
        }
        Object& managerObject = world().create("Manager");
        managerObject.setActive(false);
        manager = &managerObject.addComponent<GameManager>();
        // Marked lost, the manager records the completion without running its panels.
        manager->isOver = true;
        // The static pointer is set by hand so that code going through GameManager::instance
        // reaches this manager, whose isCompleted the tests read.
        GameManager::instance = manager;
    }
    // The tween system is a member of this class and is destroyed before the EngineTest base, so
    // the engine has to let go of it here first.
    ~DropArea() override { engine.removeSubsystem(tweens); }

    // Hangs a load on the hook and carries it into the pad: the pad's trigger meets it.
    Object& carryIn(const char* name) {
        Object& load = world().create(name);
        load.tag = "Load";
        load.addChild("Cube");
        BoxCollider& box = load.addComponent<BoxCollider>();
        // Without gravity the load stays where it is put, so its final position comes from the
        // set-down alone.
        load.addComponent<RigidBody>().useGravity = false;
        runFrames(1);
        // The order matters: the hook's contact gives the load the held tag "Picked", and the pad
        // turns away a load still tagged "Load".
        hook->onTriggerEntry(box);
        area->onTriggerEntry(box);
        return load;
    }
    // Reads the object's own flag, not its parents'. The name must exist in the world, since the
    // result of find is dereferenced unchecked; hidden objects are found too.
    bool shown(const char* name) { return world().find(name)->activeSelf(); }
    float roofWidth() { return area->roof->transform().localScale().x; }

    TweenSystem tweens;
    AttachOnCollision_QR2* hook = nullptr;
    DropArea1* area = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(DropArea, TheFirstDeliveryGrowsTheRoofAndOpensTheSecondPad) {
    runFrames(1);
    Object& load = carryIn("Tiles");
    EXPECT_EQ(hook->picked.get(), nullptr) << "the hook let go";
    EXPECT_EQ(hook->lastobject.get(), &load);
    EXPECT_EQ(Counter::Count, 1);
    EXPECT_EQ(logLines().back(), "1");
    EXPECT_FALSE(shown("Pad"));
    EXPECT_TRUE(shown("SecondPad"));
    EXPECT_TRUE(shown("ArrowToLoads"));
    EXPECT_FALSE(shown("ArrowToDrop"));
    runFor(1.1);
    const Transform& pad = area->transform();
    EXPECT_NEAR(glm::distance(load.transform().position(), pad.position()), 0, 1e-3f) << "set down on the pad in 1 s";
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(load.transform().rotation(), pad.rotation())), 1, 1e-4f);
    runFor(2);
    EXPECT_NEAR(roofWidth(), 0.5380961f, 1e-5f);
    EXPECT_TRUE(shown("PlayerCamera"));
    EXPECT_TRUE(shown("Builders"));
    // This brings the time to 8.1 s after the delivery, well past the five seconds a finishing
    // delivery needs, so a completion started by mistake would show.
    runFor(5);
    EXPECT_FALSE(manager->isCompleted);
}

TEST_F(DropArea, TheDeliveryThatMakesTwoFinishesTheLevelFiveSecondsLater) {
    // Stands in for an earlier delivery: the next one raises the count from 1 to 2, the value that
    // finishes the level.
    Counter::Count = 1;
    runFrames(1);
    carryIn("Beams");
    EXPECT_EQ(Counter::Count, 2);
    EXPECT_TRUE(shown("Pad")) << "the area stays while the completion is pending";
    EXPECT_FALSE(shown("PlayerCamera"));
    EXPECT_TRUE(shown("ClosingCamera"));
    EXPECT_FALSE(shown("ArrowToLoads"));
    EXPECT_FALSE(shown("ArrowToDrop"));
    EXPECT_FALSE(shown("Builders"));
    runFor(1.5);
    const Transform& first = area->Obj[0]->transform();
    const float rest = glm::distance(first.position(), area->Places[0]->transform().position());
    // At 1.5 s of 3 s, a quadratic ease-out leaves (1 - 0.5)² = 0.25 of the way. Thing0 has
    // sqrt(25 + 9) = 5.83 to go in all, so about 1.46 remains; the tolerance allows for frame
    // steps.
    EXPECT_NEAR(rest, 0.25f * glm::length(glm::vec3(0, 5, -3)), 0.05f) << "half way through its 3 s, eased out";
    runFor(1.6);
    EXPECT_NEAR(roofWidth(), 0.6154314f, 1e-5f);
    for (std::size_t i = 0; i < 2; ++i) {
        const Transform& thing = area->Obj[i]->transform();
        const Transform& place = area->Places[i]->transform();
        EXPECT_NEAR(glm::distance(thing.position(), place.position()), 0, 1e-3f) << i;
        EXPECT_NEAR(thing.localScale().x, 2, 1e-4f) << i;
    }
    EXPECT_FALSE(manager->isCompleted);
    runFor(1.8);   // 4.9 s
    EXPECT_FALSE(manager->isCompleted);
    // The checks at 4.9 s and 5.1 s bracket the five-second delay.
    runFor(0.2);
    EXPECT_TRUE(manager->isCompleted);
    EXPECT_TRUE(Log::get().contains("Level Complete Fun"));
}

// Finishing depends on the count being exactly 2, not at least 2: going from 2 to 3 hides the pad,
// keeps the player's camera and grows the roof to the first delivery's width. The cleared
// DropPoint2 also shows that a missing second pad is tolerated.
TEST_F(DropArea, CountsOnPastTwoAsAFirstDelivery) {
    Counter::Count = 2;
    area->DropPoint2 = nullptr;
    runFrames(1);
    carryIn("Beams");
    EXPECT_EQ(Counter::Count, 3);
    EXPECT_FALSE(shown("Pad"));
    EXPECT_FALSE(shown("SecondPad")) << "no second pad to open";
    EXPECT_TRUE(shown("PlayerCamera"));
    runFor(3.1);
    EXPECT_NEAR(roofWidth(), 0.5380961f, 1e-5f);
}

TEST_F(DropArea, OnlyTheHeldLoadsTagCounts) {
    runFrames(1);
    // "Load" is the tag before the hook takes a load, and "picked" differs from the held tag
    // "Picked" only in case, so the match must be exact and case-sensitive.
    for (const char* tag : {"Load", "Untagged", "picked"}) {
        SCOPED_TRACE(tag);
        Object& other = world().create(tag);
        other.tag = tag;
        area->onTriggerEntry(other.addComponent<BoxCollider>());
        EXPECT_EQ(Counter::Count, 0);
        EXPECT_TRUE(shown("Pad"));
    }
}

TEST_F(DropArea, ALoadJustDroppedByTheButtonIsStillSetDown) {
    runFrames(1);
    Object& load = world().create("Tiles");
    load.tag = "Load";
    load.addChild("Cube");
    BoxCollider& box = load.addComponent<BoxCollider>();
    runFrames(1);
    hook->onTriggerEntry(box);
    // No frame runs between the release and the pad's contact, so the delivery falls inside the
    // short time in which the tag outlasts the hold.
    hook->Detach();
    // Falling into the pad within a quarter second, it still bears the held-load tag.
    area->onTriggerEntry(box);
    EXPECT_EQ(Counter::Count, 1);
    runFor(1.1);
    EXPECT_NEAR(glm::distance(load.transform().position(), area->transform().position()), 0, 1e-3f);
}

} // namespace
} // namespace sw::test
