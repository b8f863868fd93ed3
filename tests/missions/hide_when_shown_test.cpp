// The closing camera's clean-up: the listed objects go away when, and only when, the camera's
// object is shown, and stay away.
#include <gtest/gtest.h>

#include "missions/hide_when_shown.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

class HidingWhenShown : public EngineTest {
protected:
    HidingWhenShown() {
        Object& cam = world().create("ClosingCamera");
        cam.setActive(false);
        closing = &cam;
        controls = &world().create("Controls");
        arrow = &world().create("Arrow");
        cam.addComponent<HideWhenShown>().Hide = {controls, arrow};
        runFrames(1);
    }

    Object* closing = nullptr;
    Object* controls = nullptr;
    Object* arrow = nullptr;
};

TEST_F(HidingWhenShown, HidesNothingWhileItsObjectIsAway) {
    runFrames(3);
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_TRUE(arrow->activeSelf());
}

TEST_F(HidingWhenShown, HidesEveryListedObjectOnceItsObjectIsShown) {
    closing->setActive(true);
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(arrow->activeSelf());
    runFrames(3);
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(arrow->activeSelf());
}

} // namespace
} // namespace sw::test
