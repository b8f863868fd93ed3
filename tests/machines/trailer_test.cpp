// The trailer truck's loading arm: its crosswise tilt bounds, its rope's fixed length bounds and
// the picker that trails the arm by one step.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "machines/trailer_controls.h"
#include "platform/core/euler.h"

namespace sw::test {
namespace {

// Sets up a body that carries a rope with a marker at its end, and a picker that is no child of
// either, so it moves only when the controls place or turn it. The tests hold one axis, run single
// physics steps and read the transforms. The two table tests put the transforms back to a known
// start for each row, so the rows do not build on one another.
class Trailer : public MachineTest {
protected:
    Trailer() : loader(part("Trailer").addComponent<TrailerControls>()) {
        Object& body = loader.object().addChild("Body");
        Object& rope = body.addChild("Rope");
        Object& end = rope.addChild("End");
        end.transform().setLocalPosition({0, -1, 0});
        // With the end 1 below the rope, the picker's first hanging point is (4, -1, 0) in the
        // world.
        rope.transform().setLocalPosition({4, 0, 0});
        picker = &part("Picker");
        loader.body = &body.transform();
        loader.Rop = &rope;
        loader.position = &end;
        loader.picker = picker;
        loader.minBody = -90, loader.maxBody = 90;
        loader.minBodyverti = 30, loader.maxBodyvertcal = -10;
        // The amounts moved per step at full push: one degree of slew or tilt, 0.1 of rope scale,
        // and one degree of counter-turn for the rope.
        loader.bodyvalue = {0, 1, 0};
        loader.bodyvalueVerical = {0, 0, 1};
        loader.Ropvalue = {0, 0.1f, 0};
        loader.RopTransformvalue = {0, 0, -1};
    }
    // Folded so that a tilt below zero compares as a negative angle.
    float tilt() { return foldAngle(loader.body->localEuler().z); }
    TrailerControls& loader;
    Object* picker;
};

TEST_F(Trailer, TheTiltRisesAtMinusOneAndFallsAtPlusOneWithTheBoundsCrosswise) {
    const struct {
        const char* what;
        float minBodyverti, maxBodyvertcal, start, axis, after;
        bool logs;
    } table[] = {
        {"-1 raises the tilt below minBodyverti", 30, -10, 0, -1, 1, false},
        {"and stops there", 30, -10, 30, -1, 30, false},
        {"+1 lowers it above maxBodyvertcal, logging the angle", 30, -10, 0, 1, -1, true},
        {"and stops there", 30, -10, -10, 1, -10, false},
        {"bounds the wrong way round hold a tilt between them: up", -10, 30, 10, -1, 10, false},
        {"and down", -10, 30, 10, 1, 10, false},
    };
    for (auto& row : table) {
        SCOPED_TRACE(row.what);
        Log::get().clear();
        loader.minBodyverti = row.minBodyverti;
        loader.maxBodyvertcal = row.maxBodyvertcal;
        loader.body->setLocalEuler({0, 0, row.start});
        // Rope and picker start turned back by the tilt, so one step should change them by exactly
        // the opposite of what it changes the tilt.
        loader.Rop->transform().setLocalEuler({0, 0, -row.start});
        picker->transform().setLocalEuler({0, 0, -row.start});
        hold("TrailerVertical", row.axis);
        // Raising needs a tilt below minBodyverti and lowering one above maxBodyvertcal. With -10
        // and 30, a tilt of 10 is neither below -10 nor above 30, so it moves neither way.
        steps(1);
        EXPECT_NEAR(tilt(), row.after, 1e-3);
        // The rope and the picker turn against the tilt, so they keep hanging straight.
        EXPECT_NEAR(foldAngle(loader.Rop->transform().localEuler().z), -row.after, 1e-3);
        EXPECT_NEAR(foldAngle(picker->transform().localEuler().z), -row.after, 1e-3);
        // Ends the test on a mismatch, so the line read below is sure to exist. What is logged is
        // the angle before the step, 0 and not -1.
        ASSERT_EQ(logLines().size(), row.logs ? 1u : 0u);
        if (row.logs) {
            EXPECT_EQ(logLines()[0], num(row.start));
        }
    }
}

TEST_F(Trailer, TheRopeKeepsBetweenItsFixedLengths) {
    const struct {
        const char* what;
        float scale, axis, after;
    } table[] = {
        {"-1 lengthens", 3, -1, 3.1f},
        {"+1 shortens", 3, 1, 2.9f},
        {"5.13 as a float lies above 5.13: no longer", 5.13f, -1, 5.13f},
        {"just below it lengthens once more", 5.12f, -1, 5.22f},
        {"1.14 as a float lies below 1.14: no shorter", 1.14f, 1, 1.14f},
        {"half a push does nothing", 3, -0.5f, 3},
    };
    for (auto& row : table) {
        SCOPED_TRACE(row.what);
        loader.Rop->transform().setLocalScale({1, row.scale, 1});
        hold("RopeVertical", row.axis);
        // The bound is checked before the 0.1 is added, so 5.12 still passes and ends at 5.22,
        // beyond the bound. Only a full push of 1 or -1 moves the rope.
        steps(1);
        EXPECT_FLOAT_EQ(loader.Rop->transform().localScale().y, row.after);
    }
}

TEST_F(Trailer, ThePickerHangsAtTheRopesEndOneStepBehindTheArm) {
    hold("TrailerHorizontal", 1);
    steps(1);
    // Placed before the first slewing step: the rope's end as it was.
    EXPECT_NEAR(glm::distance(picker->transform().position(), glm::vec3(4, -1, 0)), 0, 1e-4);
    // The arm has turned by now but the picker has not followed; this is where the next step must
    // put it.
    const glm::vec3 afterFirst = loader.position->transform().position();
    steps(1);
    EXPECT_NEAR(glm::distance(picker->transform().position(), afterFirst), 0, 1e-4);
    // Shows that the arm really moved, or the check above would prove nothing: one degree at a
    // radius of 4 is about 0.07.
    EXPECT_GT(glm::distance(afterFirst, glm::vec3(4, -1, 0)), 0.05f);
}

} // namespace
} // namespace sw::test
