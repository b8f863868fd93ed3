// The finale: its starter, the loading point, the red box's scripted move (on every visit), and
// the unloading of the four boxes in order, to the closing movie and the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/counter.h"
#include "missions/add_material.h"
#include "missions/drop_materail.h"
#include "missions/drop_materail2.h"
#include "missions/start_mission10.h"
#include "platform/anim/animation_assets.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "platform/tween/tween_system.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Shared base for the finale's tests: a bulldozer at x = 90 with a body, an animator driven by the
// real controller asset, and a blade collider tagged "Hand". Tests pass that collider to a
// component's onTriggerEntry to stage a visit, then run time forward to check tweens, delays and
// animator flags.
class Finale : public EngineTest {
protected:
    Finale() {
        engine.addSubsystem(tweens);
        engine.addSubsystem(animation);
        // The root has to be set before the controller is loaded below, which looks its file up by
        // name.
        AnimationAssets::get().setRoot(SW_ASSETS_DIR);
        dozer = &part("Dozer");
        dozer->transform().setPosition({90, 0, 0});
        dozer->addComponent<RigidBody>();
        Animator& a = dozer->addComponent<Animator>();
        std::string error;
        a.controller = AnimatorControllerRef::load("bulldozer_unloading", error);
        // GoogleTest's fatal assertions cannot be used in a constructor, so a failed load is
        // reported with its message and the set-up goes on.
        EXPECT_TRUE(a.controller) << error;
        animator = &a;
        // The blade sits two levels below the bulldozer, so the collider that touches a trigger is
        // not on the object that carries the body and animator.
        Object& arm = part("Arm", true, dozer);
        Object& blade = part("Hand", true, &arm);
        blade.tag = "Hand";
        hand = &blade.addComponent<BoxCollider>();
    }
    // Both systems are members of this class and die before the EngineTest base, so they are taken
    // off the engine here, in the reverse order of adding.
    ~Finale() override {
        engine.removeSubsystem(animation);
        engine.removeSubsystem(tweens);
    }

    Object& part(const std::string& name, bool shown = true, Object* parent = nullptr) {
        Object& o = world().create(name, parent);
        o.setActive(shown);
        return o;
    }
    // A marker has two switches, its box collider and its "Cube" child. Passing shown = false
    // hides the marker object itself but leaves both switches on, so a hidden marker still counts
    // as armed.
    Object& marker(const std::string& name, bool shown = true) {
        Object& m = part(name, shown);
        m.addComponent<BoxCollider>();
        part("Cube", true, &m);
        return m;
    }
    static bool armed(const Object& m) {
        return m.getComponent<BoxCollider>()->enabled() && m.findChild("Cube")->activeSelf();
    }
    // Not the opposite of armed: a marker with just one of its two switches off satisfies neither,
    // so a half-done change fails whichever check is used.
    static bool disarmed(const Object& m) {
        return !m.getComponent<BoxCollider>()->enabled() && !m.findChild("Cube")->activeSelf();
    }
    bool shown(const std::string& name) { return world().find(name)->activeSelf(); }
    BoxCollider& tagged(const char* tag) {
        Object& o = part(std::string("Other") + tag);
        o.tag = tag;
        return o.addComponent<BoxCollider>();
    }

    TweenSystem tweens;
    AnimationSystem animation;
    Object* dozer = nullptr;
    Animator* animator = nullptr;
    BoxCollider* hand = nullptr;
};

TEST_F(Finale, TheStarterSetsTheFinishedSite) {
    Counter::Count = 2;
    // The component is added before its references are filled in, so the starter's work has to
    // wait for the first frame, run below.
    StartMission10& s = part("Level10").addComponent<StartMission10>();
    // Pairs each reference, as a pointer to member, with the state it should have after the first
    // frame.
    const std::vector<std::pair<Ref<Object> StartMission10::*, bool>> variants = {
        {&StartMission10::Envi1, true},   {&StartMission10::Envi2, true},  {&StartMission10::Env3, false},
        {&StartMission10::Envi5, true},   {&StartMission10::Envi6, true},  {&StartMission10::Envi7, false},
        {&StartMission10::Envi8, false},  {&StartMission10::Envi9, false}, {&StartMission10::Envi10, false},
        {&StartMission10::Envi11, false}, {&StartMission10::Controls, true}};
    // Each object starts in the opposite of its expected state, so one the starter leaves
    // untouched fails. Envi1, expected shown, starts hidden; Env3, expected hidden, starts shown.
    for (std::size_t i = 0; i < variants.size(); ++i) s.*variants[i].first = &part("Variant" + std::to_string(i), !variants[i].second);
    runFrames(1);
    for (std::size_t i = 0; i < variants.size(); ++i) EXPECT_EQ(shown("Variant" + std::to_string(i)), variants[i].second) << i;
    EXPECT_EQ(Counter::Count, 0);
}

// Adds the loading point with its heap, the blade's load, three markers and the red box. The
// second marker is hidden and the red box's collider starts off, so both the skipping and the
// opening can be seen.
class LoadingPoint : public Finale {
protected:
    LoadingPoint() {
        point = &part("LoadingPoint").addComponent<AddMaterial>();
        point->OldMaterial = &part("Heap");
        point->MaterialBuldozer = &part("BladeLoad", false);
        point->other1 = &marker("Mark1");
        point->other2 = &marker("Mark2", false);
        point->other3 = &marker("Mark3");
        point->redBox = &part("RedBox");
        point->redBox->addComponent<BoxCollider>().setEnabled(false);
    }
    AddMaterial* point = nullptr;
};

TEST_F(LoadingPoint, TheBladeTakesTheMaterialOpensTheRedBoxAndPutsOutTheShownMarkersEachVisit) {
    runFrames(1);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // Puts back the marker, red box and heap that the previous visit changed, so the second
        // pass shows that the loading point has no one-time latch. The blade's load is not hidden
        // again.
        point->other1->getComponent<BoxCollider>()->setEnabled(true);
        point->other1->findChild("Cube")->setActive(true);
        point->redBox->getComponent<BoxCollider>()->setEnabled(false);
        point->OldMaterial->setActive(true);
        point->onTriggerEntry(*hand);
        EXPECT_FALSE(shown("Heap"));
        EXPECT_TRUE(shown("BladeLoad"));
        EXPECT_TRUE(point->redBox->getComponent<BoxCollider>()->enabled());
        EXPECT_TRUE(disarmed(*point->other1));
        EXPECT_TRUE(disarmed(*point->other3));
        EXPECT_TRUE(armed(*point->other2)) << "a hidden marker is left as it is";
    }
}

TEST_F(LoadingPoint, OnlyTheBladeLoads) {
    runFrames(1);
    // The lower-case "hand" shows that the tag comparison is case-sensitive.
    for (const char* tag : {"Untagged", "hand", "Player", "Things"}) point->onTriggerEntry(tagged(tag));
    EXPECT_TRUE(shown("Heap"));
    EXPECT_FALSE(shown("BladeLoad"));
    EXPECT_TRUE(armed(*point->other1));
}

class RedBox : public Finale {
protected:
    RedBox() {
        box = &part("RedBox").addComponent<DropMaterail>();
        // Under a turned yard: the bulldozer takes the spot's rotation in the world.
        Object& yard = part("UnloadYard");
        yard.transform().setPosition({100, 0, 12});
        yard.transform().setEuler({0, 20, 0});
        Object& spot = part("UnloadSpot", true, &yard);
        // The yard's 20 degrees and this local 90 add up to a heading of 110 in the world; a move
        // that copied the local rotation would stop at 90.
        spot.transform().setLocalEuler({0, 90, 0});
        box->position = &spot;
        box->Buldozer = dozer;
        box->Rig = &part("PlayerCamera");
        box->Cam = &part("ScriptCamera", false);
    }
    DropMaterail* box = nullptr;
};

TEST_F(RedBox, TheBladeStartsTheScriptedMoveEveryTime) {
    runFrames(1);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // Rewinds the body, animator flags and cameras, but not the bulldozer's position: the
        // first visit starts at (90, 0, 0), the second from (106, 0, 12), where the first one
        // ended.
        dozer->getComponent<RigidBody>()->freeNone();
        animator->setBool("First", false);
        animator->setBool("Down", false);
        box->Rig->setActive(true);
        box->Cam->setActive(false);
        box->onTriggerEntry(*hand);
        // Compares the whole list, so exactly one freeze entry must be present.
        EXPECT_EQ(dozer->getComponent<RigidBody>()->constraints, std::vector<Freeze>{Freeze::All});
        EXPECT_TRUE(animator->getBool("First"));
        EXPECT_FALSE(shown("PlayerCamera"));
        EXPECT_TRUE(shown("ScriptCamera"));
        runFor(1.1);
        EXPECT_NEAR(glm::distance(dozer->transform().position(), glm::vec3(100, 0, 12)), 0, 1e-3f) << "on the spot in 1 s";
        EXPECT_NEAR(dozer->transform().euler().y, 110, 1e-2f);
        // The times add up from the contact: 1.1 + 2.8 = 3.9 s, just before the drive on begins at
        // 4 s, so the bulldozer still stands at x = 100.
        runFor(2.8);   // 3.9 s
        EXPECT_NEAR(dozer->transform().position().x, 100, 1e-3f);
        EXPECT_FALSE(animator->getBool("Down"));
        runFor(0.2);   // the drive on has begun
        runFor(0.9);   // 5 s: the tipping
        EXPECT_TRUE(animator->getBool("Down"));
        runFor(2);     // 7 s: three quarters of the 4 s drive, eased out
        // At 7 s the drive is 3 s into its 4, leaving (1 - 0.75)² = 0.0625 of the 6 units, so x is
        // about 105.63.
        EXPECT_NEAR(dozer->transform().position().x, 100 + 6 * (1 - 0.25f * 0.25f), 0.05f);
        runFor(1.1);
        EXPECT_NEAR(dozer->transform().position().x, 106, 1e-3f);
        // The drive on follows the world's x axis, whatever the heading of 110 degrees: x grows by
        // 6 and z stays at 12.
        EXPECT_NEAR(dozer->transform().position().z, 12, 1e-3f);
    }
}

TEST_F(RedBox, OnlyTheBladeStartsIt) {
    runFrames(1);
    for (const char* tag : {"Untagged", "hand", "Player"}) box->onTriggerEntry(tagged(tag));
    // Six seconds covers the move to the spot, the start of the drive on and the tipping, so a
    // late start of any of them would show.
    runFor(6);
    EXPECT_FALSE(animator->getBool("First"));
    EXPECT_TRUE(shown("PlayerCamera"));
    EXPECT_NEAR(dozer->transform().position().x, 90, 1e-3f);
}

// Adds the unloading component to the bulldozer and sets the scene as the red box's move leaves
// it: body frozen, script camera on, player's camera off. A test can then begin directly with
// Drop.
class Unloading : public Finale {
protected:
    Unloading() {
        unload = &dozer->addComponent<DropMaterail2>();
        unload->Buldozer = dozer;
        // Pointers to members let one loop fill the numbered fields; both arrays must stay in the
        // same order, so that box k is paired with marker k.
        Ref<Object> DropMaterail2::*boxes[] = {&DropMaterail2::other1, &DropMaterail2::other2, &DropMaterail2::other3,
                                              &DropMaterail2::other4};
        Ref<Object> DropMaterail2::*markers[] = {&DropMaterail2::othermy1, &DropMaterail2::othermy2,
                                                &DropMaterail2::othermy3, &DropMaterail2::othermy4};
        for (int k = 0; k < 4; ++k) {
            Object& b = part("Box" + std::to_string(k + 1), true, dozer);
            // A carried box is a kinematic trigger without gravity, parented to the bulldozer.
            // Releasing it reverses the parenting, kinematic and gravity settings at once, and the
            // trigger setting later.
            b.addComponent<BoxCollider>().isTrigger = true;
            RigidBody& body = b.addComponent<RigidBody>();
            body.isKinematic = true;
            body.useGravity = false;
            unload->*boxes[k] = &b;
            Object& m = marker("Marker" + std::to_string(k + 1));
            // The markers start unlit, so any that are armed after a drop were lit by that drop.
            disarmMarkerOf(m);
            unload->*markers[k] = &m;
        }
        unload->Rig = &part("PlayerCamera", false);
        unload->Cam = &part("ScriptCamera");
        Object& wait = part("WaitingSpot");
        wait.transform().setPosition({80, 0, 0});
        unload->pos = &wait;
        unload->RedBox = &part("RedBox");
        unload->RedBox->addComponent<BoxCollider>();
        unload->finalmovie = &part("FinalMovie", false);
        unload->fade = &part("Fade", false);
        unload->fadeIn = &part("FadeIn", false);
        unload->fadeOut = &part("FadeOut", false);
        unload->path = &part("GuidePath");
        unload->Controls = &part("Controls");
        unload->Credits = &part("Credits", false);
        dozer->getComponent<RigidBody>()->freezeAll();
    }
    static void disarmMarkerOf(Object& m) {
        m.getComponent<BoxCollider>()->setEnabled(false);
        m.findChild("Cube")->setActive(false);
    }
    // All three signs of release must hold together: no parent, not kinematic, gravity on. The box
    // is looked up by name in the world because it is no longer a child of the bulldozer once
    // released.
    bool released(int k) {
        Object& b = *world().find("Box" + std::to_string(k));
        return b.parent() == nullptr && !b.getComponent<RigidBody>()->isKinematic && b.getComponent<RigidBody>()->useGravity;
    }
    // Drops one box and runs past its settling and counting.
    void dropAndSettle() {
        unload->Drop();
        // A box turns solid after 1 s and the step is counted 1 s later, so 2.1 s is just past
        // both.
        runFor(2.1);
    }
    DropMaterail2* unload = nullptr;
};

// One row of the order test: the boxes hidden beforehand and the sequence the drops should then
// give. The name becomes part of the test's name, so it must be letters, digits or underscores.
struct OrderCase {
    const char* name;
    std::vector<int> hidden;     // boxes hidden before the unloading
    std::vector<int> order;      // the boxes the drops release, in order
};

class BoxOrder : public Unloading, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(BoxOrder, EachDropReleasesTheNextCarriedBoxThenNothing) {
    const OrderCase& c = GetParam();
    for (int k : c.hidden) world().find("Box" + std::to_string(k))->setActive(false);
    runFrames(1);
    std::vector<int> seen;
    // Five drops for at most four boxes, so each case ends with at least one that finds nothing to
    // release.
    for (int drop = 0; drop < 5; ++drop) {
        // The snapshot taken before the drop lets the loop below record just the boxes this drop
        // released. The comparison follows without a frame in between, so the release has to
        // happen inside Drop itself.
        std::vector<bool> before;
        for (int k = 1; k <= 4; ++k) before.push_back(released(k));
        unload->Drop();
        for (int k = 1; k <= 4; ++k)
            if (!before[k - 1] && released(k)) seen.push_back(k);
        runFor(1.1);
        // The next Drop comes from the next visit: well after the settling and counting.
        runFor(20);
    }
    EXPECT_EQ(seen, c.order);
    for (int k : c.order) EXPECT_FALSE(world().find("Box" + std::to_string(k))->getComponent<BoxCollider>()->isTrigger) << k;
    // A drop that releases nothing must not count: with box 2 hidden, five drops give 1, 3, 4 and
    // leave Mission at 3.
    EXPECT_EQ(unload->Mission, static_cast<int>(c.order.size()));
}

INSTANTIATE_TEST_SUITE_P(Finale, BoxOrder,
                         ::testing::Values(OrderCase{"AllCarried", {}, {1, 2, 3, 4}},
                                           OrderCase{"SecondHidden", {2}, {1, 3, 4}},
                                           OrderCase{"FirstAndLastHidden", {1, 4}, {2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Unloading, AReleaseLightsTheOtherBoxesMarkers) {
    runFrames(1);
    // With the first box hidden the drop moves on to the second. Marker1 is still expected to
    // light, so the markers depend on which box was released, not on which boxes are shown.
    world().find("Box1")->setActive(false);
    unload->Drop();
    EXPECT_TRUE(released(2));
    for (int k : {1, 3, 4}) EXPECT_TRUE(armed(*world().find("Marker" + std::to_string(k)))) << k;
    EXPECT_TRUE(disarmed(*world().find("Marker2")));
}

TEST_F(Unloading, ABoxTurnsSolidASecondOnAndTheStepCountsASecondLater) {
    runFrames(1);
    unload->Drop();
    const BoxCollider& first = *world().find("Box1")->getComponent<BoxCollider>();
    runFor(0.9);
    EXPECT_TRUE(first.isTrigger);
    runFor(0.2);
    EXPECT_FALSE(first.isTrigger);
    EXPECT_EQ(unload->Mission, 0);
    // Reaches 2.1 s after the drop, just past the count. The back-off checks that follow hold from
    // the counting, not from the release.
    runFor(1);
    EXPECT_EQ(unload->Mission, 1);
    // The red box stays closed after an ordinary step until the loading point switches its
    // collider on again.
    EXPECT_FALSE(unload->RedBox->getComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(animator->getBool("Down2"));
    EXPECT_TRUE(dozer->getComponent<RigidBody>()->constraints.empty());
    EXPECT_TRUE(shown("PlayerCamera"));
    EXPECT_FALSE(shown("ScriptCamera"));
    runFor(1.1);
    EXPECT_NEAR(glm::distance(dozer->transform().position(), glm::vec3(80, 0, 0)), 0, 1e-3f);
    runFor(13.6);   // 14.9 s after the count
    EXPECT_FALSE(animator->getBool("Start"));
    // The animator's flags are reset 15 s after the count. First and Down were not raised in this
    // test, so Down2 is the one actually seen to go from true to false.
    runFor(0.3);
    EXPECT_TRUE(animator->getBool("Start"));
    EXPECT_FALSE(animator->getBool("First"));
    EXPECT_FALSE(animator->getBool("Down"));
    EXPECT_FALSE(animator->getBool("Down2"));
}

TEST_F(Unloading, TheFourthStepFadesToTheMovieAndFortySecondsLaterToTheCredits) {
    runFrames(1);
    // These drops are 2.1 s apart, so the fourth step arrives while the earlier steps' 15 s resets
    // are still pending; the ending has to work regardless.
    for (int k = 0; k < 3; ++k) dropAndSettle();
    EXPECT_EQ(unload->Mission, 3);
    EXPECT_TRUE(shown("GuidePath"));
    // The loading point opens the red box again before each visit.
    unload->RedBox->getComponent<BoxCollider>()->setEnabled(true);
    unload->Drop();
    runFor(2.1);
    EXPECT_EQ(unload->Mission, 4);
    EXPECT_TRUE(shown("Fade"));
    EXPECT_TRUE(shown("FadeIn"));
    EXPECT_FALSE(shown("GuidePath"));
    EXPECT_FALSE(shown("Controls"));
    EXPECT_TRUE(shown("PlayerCamera"));
    EXPECT_FALSE(shown("ScriptCamera"));
    EXPECT_TRUE(unload->RedBox->getComponent<BoxCollider>()->enabled()) << "the last step does not back off";
    // The step counts 2 s after the drop, so this stops about 2.9 s after it and the next run
    // passes 3 s, bracketing the start of the movie.
    runFor(2.8);
    EXPECT_FALSE(shown("FinalMovie"));
    runFor(0.2);   // 3 s after the step
    EXPECT_TRUE(shown("FinalMovie"));
    EXPECT_FALSE(shown("FadeIn"));
    EXPECT_TRUE(shown("FadeOut"));
    // The credits are due 40 s after the movie starts, about 45 s after the drop; the checks fall
    // at 44.9 s and 45.2 s.
    runFor(39.8);
    EXPECT_FALSE(shown("Credits"));
    runFor(0.3);
    EXPECT_TRUE(shown("Credits"));
    EXPECT_FALSE(shown("Fade"));
    // With every box gone a further drop must change nothing; the 5 s that follow exceed the 2 s a
    // step needs to be counted.
    unload->Drop();
    runFor(5);
    EXPECT_EQ(unload->Mission, 4) << "no box is left to release";
}

// The test does not call Drop: the release has to come from an event in the loaded animation,
// reaching the unloading component on the same object as the animator. This ties the controller
// asset to the code.
TEST_F(Unloading, TheTippingAnimationsEventDropsTheBox) {
    runFrames(1);
    animator->setBool("First", true);
    runFor(1.5);
    // The First state alone must not release a box, which shows that the event belongs to what
    // plays once Down is set.
    EXPECT_FALSE(released(1));
    animator->setBool("Down", true);
    runFor(1.5);
    EXPECT_TRUE(released(1));
    // One tipping releases one box; an event that fired twice in this time would free the second
    // as well.
    EXPECT_FALSE(released(2));
}

} // namespace
} // namespace sw::test
