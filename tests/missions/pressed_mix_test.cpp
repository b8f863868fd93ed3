// The pour control's press and release lines, and the four cubes raised whenever the raise flag
// is set.
#include <gtest/gtest.h>

#include "missions/pressed_mix.h"
#include "mission_fixture.h"

namespace sw::test {
namespace {

class Mix : public MissionTest {
protected:
    Mix() {
        mix = &part("Mix").addComponent<PressedMix>();
        Ref<Object>* cubes[] = {&mix->Cube1a, &mix->Cube2a, &mix->Cube3a, &mix->Cube4a};
        for (int i = 0; i < 4; ++i) *cubes[i] = &part("Cube" + std::to_string(i + 1) + "a", false);
        runFrames(1);
    }
    float height(int i) { return world().find("Cube" + std::to_string(i) + "a")->transform().localScale().y; }
    PressedMix* mix = nullptr;
};

TEST_F(Mix, LogsPressAndRelease) {
    mix->OnPointerDown();
    EXPECT_EQ(logLines().back(), "Yes I am");
    mix->OnPointerUp();
    EXPECT_EQ(logLines().back(), "yes I am not");
}

TEST_F(Mix, RaisesTheFourCubesOncePerSettingEvenMidRaise) {
    mix->UpsCube = true;
    runFrames(1);
    EXPECT_FALSE(mix->UpsCube);
    runFor(1);
    const float halfway = height(1);
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 3.0f);
    mix->UpsCube = true;   // a second raise while the first is running heads for the same height
    runFor(2.5);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(height(i), 3, 1e-4f) << i;
}

TEST_F(Mix, TheFastSequenceBringsUpHiddenCubesOneByOneThenTheNextRunRaises) {
    mix->DOFast = true;
    mix->startDoYou();
    EXPECT_TRUE(shown("Cube1a"));
    EXPECT_FALSE(shown("Cube2a"));
    runFor(2.05);
    EXPECT_TRUE(shown("Cube2a"));
    runFor(4.1);
    EXPECT_TRUE(shown("Cube4a"));
    EXPECT_FALSE(mix->UpsCube) << "bringing up the fourth ends the run";
    mix->startDoYou();   // all shown: straight to the raise
    EXPECT_FALSE(mix->DOFast);
    EXPECT_TRUE(mix->UpsCube);
}

} // namespace
} // namespace sw::test
