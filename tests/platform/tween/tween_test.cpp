// Tweens in the frame: eases over scaled time, completion calls, side-by-side tweens, targets
// that go away, and each kind of property.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "platform/core/euler.h"
#include "tween_fixture.h"

namespace sw::test {
namespace {

// Tolerance for values in mid-course, where rounding from the frame steps adds up. Values at the
// end of a tween are mostly compared exactly, since a tween lands on its target.
constexpr float kNear = 1e-4f;

// A behaviour with a property that has no tween function of its own, a method that fits a
// completion call, and one that does not because it takes a number.
class Dial : public Behaviour {
    SW_TYPE(Dial, Behaviour)
public:
    glm::vec2 needle{0.0f};
    int arrivals = 0;
    void arrive() { ++arrivals; }
    void arriveAt(int) {}
};
// Registering the methods by name is what lets onComplete find them from a string.
SW_REGISTER(Dial) { type.method("arrive", &Dial::arrive).method("arriveAt", &Dial::arriveAt); }

class Tweens : public TweenTest {
protected:
    // Declared before t, since members are initialised in order and t refers to this object's
    // transform.
    Object& box = world().create("Box");
    Transform& t = box.transform();
};

// Halfway through, the default curve has covered 1 - 0.5 * 0.5 = 0.75 of the way and is at 7.5,
// while the linear one is at 5. Both land on exactly 10.
TEST_F(Tweens, EaseOutQuadraticByDefaultAndLinearOnRequest) {
    Object& other = world().create("Other");
    tween::moveX(t, 10.0f, 1.0f);
    tween::moveX(other.transform(), 10.0f, 1.0f).ease(Ease::Linear);
    runFor(0.5);
    EXPECT_NEAR(t.position().x, 7.5f, kNear);
    EXPECT_NEAR(other.transform().position().x, 5.0f, kNear);
    runFor(0.5);
    EXPECT_EQ(t.position().x, 10.0f);
    EXPECT_EQ(other.transform().position().x, 10.0f);
}

TEST_F(Tweens, StartsFromTheValueAtTheStartAndMovesFromTheNextFrame) {
    t.setPosition({2, 4, 6});
    // The start value (2, 4, 6) is read in this call. One frame later the tween has covered a
    // sixtieth of the way, so x is 2 + 10/60 and z is 6 - 10/60.
    tween::move(t, {12, 4, -4}, 1.0f).ease(Ease::Linear);
    t.setPosition({0, 0, 0});   // written after the start, so the tween ignores it
    EXPECT_EQ(t.position(), glm::vec3(0, 0, 0));
    runFrames(1);
    EXPECT_NEAR(t.position().x, 2 + 10.0f / 60, kNear);
    EXPECT_NEAR(t.position().z, 6 - 10.0f / 60, kNear);
}

// Half a second is 30 frames: after 29 nothing has been called, and the 30th sets the final
// position first and then calls the completion. By that time the handle already counts as
// inactive.
TEST_F(Tweens, CompletionRunsOnceAfterTheLastUpdate) {
    int calls = 0;
    glm::vec3 seen{0.0f};
    bool stillActive = true;
    Tween handle = tween::move(t, {3, 0, 0}, 0.5f).onComplete([&] {
        ++calls;
        seen = t.position();
    });
    handle.onComplete([&, handle] {
        ++calls;
        seen = t.position();
        stillActive = handle.active();
    });   // a second completion replaces the first
    runFrames(29);
    EXPECT_EQ(calls, 0);
    runFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, glm::vec3(3, 0, 0));
    EXPECT_FALSE(stillActive);
    runFor(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// The handle turns inactive at the destroy call, before another frame runs. The tween itself is
// dropped later, without a completion call and without a line in the log.
TEST_F(Tweens, DestroyedTargetDropsItsTweenSilently) {
    int calls = 0;
    Tween handle = tween::move(t, {3, 0, 0}, 0.5f).onComplete([&] { ++calls; });
    runFrames(5);
    world().destroy(box);
    EXPECT_FALSE(handle.active()) << "a target waiting for destruction is already gone";
    runFor(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_TRUE(logLines().empty());
    const Tween none = tween::value(Ref<Transform>(), [](Transform& x) { return x.localScale(); },
                                    [](Transform& x, glm::vec3 v) { x.setLocalScale(v); }, glm::vec3(2), 1.0f);
    EXPECT_FALSE(none.active()) << "starting on a missing target gives an inactive handle";
}

// Here the box stays and just its component goes. The tween follows the Ref it was given, so
// losing the component is enough to end it.
TEST_F(Tweens, DestroyedComponentTargetDropsItsTween) {
    Dial& dial = box.addComponent<Dial>();
    tween::value(Ref<Dial>(&dial), [](Dial& d) { return d.needle; }, [](Dial& d, glm::vec2 v) { d.needle = v; },
                 glm::vec2(4, 2), 1.0f);
    world().destroy(dial);
    runFrames(2);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// Linear, so 0.25 seconds give 2.5. Two seconds at scale 0 add nothing, and 0.25 seconds at scale
// 2 count as half a second, which brings the total to 0.75 and x to 7.5.
TEST_F(Tweens, TimeScaleZeroFreezesThem) {
    tween::moveX(t, 10.0f, 1.0f).ease(Ease::Linear);
    runFor(0.25);
    const float x = t.position().x;
    engine.time().setScale(0);
    runFor(2.0);
    EXPECT_EQ(t.position().x, x);
    engine.time().setScale(2);
    runFor(0.25);
    EXPECT_NEAR(t.position().x, 7.5f, kNear);
}

// The second tween starts from 2.5 and is halfway to -10 after 0.25 seconds, at -3.75. The first
// keeps counting time while its value is overridden, so once the second has ended it carries on
// from 7.5 and not from where it was last seen.
TEST_F(Tweens, TwoTweensOnOnePropertyRunSideBySideAndTheLaterStartedWins) {
    tween::moveX(t, 10.0f, 1.0f).ease(Ease::Linear);
    runFor(0.25);
    tween::moveX(t, -10.0f, 0.5f).ease(Ease::Linear);   // from 2.5, for half a second
    runFor(0.25);
    EXPECT_NEAR(t.position().x, -3.75f, kNear);
    runFor(0.25);
    EXPECT_EQ(t.position().x, -10.0f);
    EXPECT_EQ(tweens.activeCount(), 1u);
    runFrames(1);   // the earlier tween drives the property again, on its own course
    EXPECT_NEAR(t.position().x, 7.5f + 10.0f / 60, kNear);
}

// A quarter of 9 is 2.25, which snaps to 2. For a rotation the whole unit is a degree: a tenth of
// 57 is 5.7, which snaps to 6.
TEST_F(Tweens, SnappingRoundsToWholeUnits) {
    Object& other = world().create("Other");
    tween::moveLocalY(t, 9.0f, 1.0f).ease(Ease::Linear).snap();
    tween::moveLocalY(other.transform(), 9.0f, 1.0f).ease(Ease::Linear);
    runFor(0.25);
    EXPECT_EQ(t.localPosition().y, 2.0f);
    EXPECT_NEAR(other.transform().localPosition().y, 2.25f, kNear);

    Object& dial = world().create("Dial");
    tween::rotate(dial.transform(), quatFromEuler({0, 57, 0}), 1.0f).ease(Ease::Linear).snap();
    runFor(0.1);
    EXPECT_NEAR(dial.transform().euler().y, 6.0f, 1e-3f);
}

// The parent's offset and scale of 2 make local and world values differ, so a tween that mixed
// them up would miss. The arm starts at world (2, 7, 2), and world (4, 0, 0) is local (2, -2.5,
// 0).
TEST_F(Tweens, EachTransformProperty) {
    Object& parent = world().create("Parent");
    parent.transform().setPosition({0, 5, 0});
    parent.transform().setLocalScale(glm::vec3(2));
    Object& arm = parent.addChild("Arm");
    arm.transform().setLocalPosition({1, 1, 1});

    tween::move(arm.transform(), {4, 0, 0}, 0.5f);
    runFor(0.5);
    EXPECT_NEAR(glm::distance(arm.transform().position(), glm::vec3(4, 0, 0)), 0.0f, kNear) << "world position";

    tween::moveLocalY(arm.transform(), 3.0f, 0.5f);
    tween::scaleZ(arm.transform(), 4.0f, 0.5f);
    // Read before the next frame, so it still holds the y from which the tween sets off. The check
    // below uses its x and z to show that a single-axis tween leaves the other axes alone.
    const glm::vec3 local = arm.transform().localPosition();
    runFor(0.5);
    EXPECT_EQ(arm.transform().localPosition(), glm::vec3(local.x, 3, local.z));
    EXPECT_EQ(arm.transform().localScale(), glm::vec3(1, 1, 4));

    // Three properties of one transform are driven at once and must not disturb each other. The
    // rotation lasts twice as long, so it is at 45 of its 90 degrees when the other two end.
    tween::scale(arm.transform(), 0.5f, 0.5f);
    tween::moveZ(arm.transform(), -2.0f, 0.5f);
    tween::rotate(arm.transform(), quatFromEuler({0, 90, 0}), 1.0f).ease(Ease::Linear);
    runFor(0.5);
    EXPECT_EQ(arm.transform().localScale(), glm::vec3(0.5f));
    EXPECT_NEAR(arm.transform().position().z, -2.0f, kNear);
    EXPECT_NEAR(arm.transform().euler().y, 45.0f, 1e-3f) << "rotations turn along the arc";
    runFor(0.5);
    EXPECT_NEAR(arm.transform().euler().y, 90.0f, 1e-3f);
}

// Any type that can be blended works through a getter and a setter: from (1, 1) to (3, -1), the
// halfway point is (2, 0).
TEST_F(Tweens, AnyPropertyThroughAGetterAndASetter) {
    Dial& dial = box.addComponent<Dial>();
    dial.needle = {1, 1};
    tween::value(Ref<Dial>(&dial), [](Dial& d) { return d.needle; }, [](Dial& d, glm::vec2 v) { d.needle = v; },
                 glm::vec2(3, -1), 1.0f)
        .ease(Ease::Linear);
    runFor(0.5);
    EXPECT_NEAR(dial.needle.x, 2.0f, kNear);
    EXPECT_NEAR(dial.needle.y, 0.0f, kNear);
}

// Covers a completion given as a member pointer and one given as a registered name. In the second
// half the listener goes but the tweens' target stays, so the tweens keep running and just the
// calls are skipped.
TEST_F(Tweens, CompletionCanCallABehaviourMethodAndIsSkippedOnceItIsGone) {
    Dial& dial = box.addComponent<Dial>();
    Object& other = world().create("Other");
    tween::moveX(other.transform(), 1.0f, 0.1f).onComplete(dial, &Dial::arrive);
    tween::moveY(other.transform(), 1.0f, 0.2f).onComplete(dial, "arrive");
    runFor(0.3);
    EXPECT_EQ(dial.arrivals, 2);

    tween::moveX(other.transform(), 2.0f, 0.1f).onComplete(dial, &Dial::arrive);
    tween::moveY(other.transform(), 2.0f, 0.1f).onComplete(dial, "arrive");
    world().destroy(box);
    runFor(0.3);
    EXPECT_EQ(tweens.activeCount(), 0u) << "the tweens ran to their end without their calls";
}

// A misspelled name and a method with a parameter both throw as soon as they are passed, not when
// the tween ends, so the mistake shows at the line that made it.
TEST_F(Tweens, CompletionByAnUnknownNameIsAnErrorAtTheCall) {
    Dial& dial = box.addComponent<Dial>();
    Tween handle = tween::moveX(t, 1.0f, 0.1f);
    EXPECT_THROW(handle.onComplete(dial, "arive"), std::logic_error);
    EXPECT_THROW(handle.onComplete(dial, "arriveAt"), std::logic_error) << "methods taking a number need one";
}

TEST_F(Tweens, KilledTweensStopWhereTheyAreWithoutTheirCompletion) {
    int calls = 0;
    Tween a = tween::moveX(t, 10.0f, 1.0f).onComplete([&] { ++calls; });
    Object& other = world().create("Other");
    tween::moveX(other.transform(), 10.0f, 1.0f).onComplete([&] { ++calls; });
    tween::scale(other.transform(), 3.0f, 1.0f).onComplete([&] { ++calls; });
    runFor(0.5);
    a.kill();
    // The tweens were started on the transform, yet naming the object reaches both of them, the
    // move and the scale.
    tweens.killTweensOf(Ref<Object>(&other));
    const float x = t.position().x;
    runFor(1.0);
    EXPECT_EQ(t.position().x, x);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(a.active());
    a.ease(Ease::InBack).snap();   // settings through an ended handle do nothing
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(Tweens, AnOldHandleNamesNothingOnceItsSlotServesAnotherTween) {
    struct Case { const char* what; bool kill; };
    for (const Case& c : {Case{"finished", false}, Case{"killed", true}}) {
        SCOPED_TRACE(c.what);
        Object& first = world().create("First");
        Tween old = tween::moveX(first.transform(), 1.0f, 0.1f);
        if (c.kill) old.kill();
        runFor(0.2);   // ended, and swept out, which frees its slot
        Object& second = world().create("Second");
        Tween fresh = tween::moveX(second.transform(), 10.0f, 1.0f).ease(Ease::Linear);
        EXPECT_FALSE(old.active());
        old.ease(Ease::InExpo);
        old.kill();
        runFor(0.5);
        EXPECT_TRUE(fresh.active());
        EXPECT_NEAR(second.transform().position().x, 5.0f, kNear) << "the new tween runs as it was set up";
        // Leaves no tween or object behind, so the second case starts from the same state as the
        // first.
        fresh.kill();
        world().destroy(first);
        world().destroy(second);
        runFrames(1);
    }
}

// At half a second the scaleY tween has just ended and the completing tween no longer counts
// itself, which leaves two. Killing the tweens of Box ends its scale but not the moveY started
// after that call. The single call counted at the end comes from that moveY.
TEST_F(Tweens, ACompletionCanKillOtherTweensAndCountsTheRunningOnes) {
    Object& other = world().create("Other");
    int calls = 0;
    std::size_t runningInCompletion = 0;
    tween::scaleY(other.transform(), 2.0f, 0.5f);   // ends in the same frame, before the others
    tween::moveX(other.transform(), 1.0f, 1.0f).onComplete([&] { ++calls; });
    tween::moveX(t, 1.0f, 0.5f).onComplete([&] {
        runningInCompletion = tweens.activeCount();
        tweens.killTweensOf(Ref<Object>(&box));
        tween::moveY(t, 2.0f, 0.5f).onComplete([&] { ++calls; });
        tweens.killTweensOf(Ref<Object>(&other));
    });
    tween::scale(t, 2.0f, 1.0f);
    runFor(0.5);
    EXPECT_EQ(runningInCompletion, 2u) << "the moves of Other and the scale of Box";
    EXPECT_EQ(tweens.activeCount(), 1u) << "the tween started after the first kill";
    runFor(0.5);
    EXPECT_EQ(t.position().y, 2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(t.localScale().x, 2.0f);
}

TEST_F(Tweens, ARestartFromTheCompletionBeginsInTheNextFrame) {
    std::vector<float> arrivals;
    // The function refers to itself by reference in order to pass itself on as the next
    // completion, so it must stay in scope until the last tween has ended. The third arrival
    // starts no further tween.
    std::function<void()> bounce = [&] {
        arrivals.push_back(t.position().x);
        if (arrivals.size() < 3) tween::moveX(t, t.position().x + 1, 0.5f).ease(Ease::Linear).onComplete(bounce);
    };
    tween::moveX(t, 1.0f, 0.5f).ease(Ease::Linear).onComplete(bounce);
    runFor(0.5);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(t.position().x, 1.0f) << "the new tween did not move in the frame it was started";
    // The two remaining tweens take 30 frames each and fit exactly into this second, because a
    // restart from a completion loses no frame between one tween and the next.
    runFor(1.0);
    EXPECT_EQ(arrivals, (std::vector<float>{1, 2, 3}));
}

// Even without a duration the call itself changes nothing. The next frame sets the target value
// and runs the completion, the same order as for a longer tween.
TEST_F(Tweens, ZeroDurationLandsOnTheTargetInTheNextFrame) {
    int calls = 0;
    tween::moveX(t, 5.0f, 0.0f).onComplete([&] { ++calls; });
    EXPECT_EQ(t.position().x, 0.0f);
    runFrames(1);
    EXPECT_EQ(t.position().x, 5.0f);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace sw::test
