// A locked level button answers a tap with a short shake, and stays where it was; an open one
// starts its level as before.
#include <gtest/gtest.h>

#include "flow/locked_shake.h"
#include "menu_taps.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace sw::test {
namespace {

class LockedLevel : public MenuTaps {
protected:
    LockedLevel() { tap("/MenuCanvas/MainMenu/btnPlay"); }
    RectTransform& rect(int level) {
        return *world().findPath("/MenuCanvas/panelLevel/Level" + std::to_string(level))->getComponent<RectTransform>();
    }
    LockedShake& shake(int level) {
        return *world().findPath("/MenuCanvas/panelLevel/Level" + std::to_string(level))->getComponent<LockedShake>();
    }
};

TEST_F(LockedLevel, ALockedButtonShakesWhenTappedAndComesBackToRest) {
    const glm::vec2 rest = rect(3).anchoredPosition;
    tap("/MenuCanvas/panelLevel/Level3");
    EXPECT_TRUE(shake(3).shaking());
    runFrames(2);
    EXPECT_NE(rect(3).anchoredPosition.x, rest.x) << "moved aside";
    EXPECT_EQ(rect(3).anchoredPosition.y, rest.y) << "side to side only";

    // Tapped again mid-shake, it shakes on about the same resting place.
    tap("/MenuCanvas/panelLevel/Level3");
    runFrames(30);
    EXPECT_FALSE(shake(3).shaking());
    EXPECT_EQ(rect(3).anchoredPosition, rest);
    EXPECT_EQ(engine.sceneName(), "MainMenu") << "a locked level does not start";
    EXPECT_EQ(prefs().Level(), 1);
}

TEST_F(LockedLevel, AnOpenButtonDoesNotShake) {
    // Pressed only: the release would start the level.
    InputQueue::get().push(PointerInput{kMousePointer, PointerPhase::Down, centreOf("/MenuCanvas/panelLevel/Level1")});
    runFrames(2);
    EXPECT_FALSE(shake(1).shaking());
}

} // namespace
} // namespace sw::test
