// The bulldozer's lift arm runs its axis the other way round and logs its working; the blade
// shares its increment.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "machines/bulldozer_controls.h"
#include "platform/core/euler.h"

namespace sw::test {
namespace {

// An arm limited to 10 to 40 degrees with the blade as its child, limited to -30 to 30. Both move
// by the one increment in value, 2 degrees a step.
class Bulldozer : public MachineTest {
protected:
    Bulldozer() : dozer(part("Bulldozer").addComponent<BullDozerControls>()) {
        arm = &dozer.object().addChild("Arm").transform();
        blade = &arm->object().addChild("Blade").transform();
        dozer.arm = arm;
        dozer.hand = blade;
        dozer.minArm = 10, dozer.maxArm = 40;
        dozer.minHand = -30, dozer.maxHand = 30;
        dozer.value = {2, 0, 0};
    }
    BullDozerControls& dozer;
    Transform *arm, *blade;
};

TEST_F(Bulldozer, TheArmLogsItsWorkingAsItMoves) {
    const struct {
        const char* what;
        float axis, start;
        std::vector<std::string> log;
        float after;
    } table[] = {
        {"+1 lowers the arm and says so in five lines", 1, 20, {"20", "it is in min arm", "[2, 0, 0]", "20", "10"}, 18},
        {"-1 raises it and logs the new angles", -1, 20, {"20", "[22, 0, 0]", "it is in max arm"}, 22},
        {"at its lower limit only the angle is logged", 1, 10, {"10"}, 10},
        {"at its upper limit likewise", -1, 40, {"40"}, 40},
        {"the raw reading is logged before folding", 1, -5, {"355"}, -5},
        {"short of full deflection nothing is logged", 0.99f, 20, {}, 20},
    };
    // Each row sets the arm's angle afresh, so rows do not depend on one another. At an axis of +1
    // the arm goes from 20 to 18, and at -1 from 20 to 22. A start of -5 reads as 355 and is under
    // the lower limit once folded, so the arm stays.
    for (auto& row : table) {
        SCOPED_TRACE(row.what);
        Log::get().clear();
        arm->setLocalEuler({row.start, 0, 0});
        hold("BulldozerArm", row.axis);
        steps(1);
        EXPECT_EQ(logLines(), row.log);
        EXPECT_NEAR(foldAngle(arm->localEuler().x), row.after, 1e-3);
    }
}

TEST_F(Bulldozer, TheBladeSharesTheArmsIncrementAndLogsNothing) {
    // The blade's sign is opposite to the arm's: three steps at +1 give 3 x 2 = 6, and one at -1
    // takes it back to 4.
    hold("BulldozerHand", 1);
    steps(3);
    EXPECT_EQ(dozer.StateHand, 1);
    EXPECT_NEAR(foldAngle(blade->localEuler().x), 6, 1e-3);
    EXPECT_TRUE(logLines().empty());
    hold("BulldozerHand", -1);
    steps(1);
    EXPECT_NEAR(foldAngle(blade->localEuler().x), 4, 1e-3);
}

} // namespace
} // namespace sw::test
