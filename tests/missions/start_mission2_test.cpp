// The digging level's crane cycles: each press of the action button plays one cycle and holds the
// button dimmed for that cycle's time; the end of the third cycle completes the level.
#include <gtest/gtest.h>

#include "flow/counter.h"
#include "missions/start_mission2.h"
#include "platform/anim/animation_assets.h"
#include "platform/anim/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "mission_fixture.h"

namespace sw::test {
namespace {

// The two colours differ only in alpha, about 0.2 against 1. They are compared exactly, so they
// are written as the same kind of division by 255 and not as rounded decimals.
constexpr Color kDimmed{1.0f, 1.0f, 225.0f / 255.0f, 50.0f / 255.0f};
constexpr Color kLit{1.0f, 1.0f, 225.0f / 255.0f, 1.0f};

// Holds a crane with its real controller and a button with its image, ready for the first press.
class CraneCycles : public MissionTest {
protected:
    CraneCycles() {
        // Has to come before the controller is loaded a few lines below.
        AnimationAssets::get().setRoot(SW_ASSETS_DIR);
        Object& level = part("Level2", false);
        starter = &level.addComponent<StartMission2>();
        Object& crane = part("Crane");
        crane_ = &crane.addComponent<Animator>();
        std::string error;
        // A failed load leaves the controller empty and puts the reason in error, which the check
        // prints.
        crane_->controller = AnimatorControllerRef::load("level_2_crane", error);
        EXPECT_TRUE(crane_->controller) << error;
        // Off, so that the first press is what sets it going.
        crane_->setEnabled(false);
        starter->CraneAnim = crane_;
        Object& action = part("Action");
        image = &action.addComponent<Image>();
        button = &action.addComponent<Button>();
        starter->Button = button;
        Object& mission = part("BtnMission");
        starter->BtnMission = &mission.addComponent<Button>();
        starter->DigArea = &part("DigArea", false);
        // The start sets the count to 1, not 0; 7 makes sure the value was really written.
        Counter::Count = 7;
        level.setActive(true);
        runFrames(1);
    }
    // Goes through the button's own click handling, so a button that is not interactable ignores
    // it as it would for a player.
    void press() { button->onPointerClick(PointerEvent{}); }

    StartMission2* starter = nullptr;
    Animator* crane_ = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
};

TEST_F(CraneCycles, TheBriefingsButtonOpensTheDigArea) {
    EXPECT_EQ(Counter::Count, 1);
    starter->BtnMission->onPointerClick(PointerEvent{});
    EXPECT_TRUE(shown("DigArea"));
}

TEST_F(CraneCycles, EachPressPlaysOneCycleAndHoldsTheButtonForItsTime) {
    // What one press should do: how long it holds the button, the line it logs, and the animator
    // flags it sets and clears.
    struct Cycle {
        float seconds;
        const char* logged;
        std::vector<const char*> on, off;
    };
    const std::vector<Cycle> cycles{
        {25, "first cycle", {"First1", "First2", "First3"}, {}},
        {33, "It is in Second", {"Second1", "Second2", "Second3", "Second4"}, {"First1", "First2", "First3", "First4"}},
        {30, "It is in third", {"Third1", "Third2", "Third3", "Third4"}, {"Second1", "Second2", "Second3", "Second4"}},
    };
    // The cycles build on each other through the count and the animator's flags, so they run in
    // order on one crane.
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        const Cycle& c = cycles[i];
        SCOPED_TRACE(c.logged);
        if (i == 1) crane_->setBool("First4", true);   // so that the second cycle's clearing shows
        Log::get().clear();
        press();
        // The count starts at 1 and goes up by one for each press that is accepted: 2, 3, 4.
        EXPECT_EQ(Counter::Count, static_cast<int>(i) + 2);
        EXPECT_TRUE(Log::get().contains(c.logged));
        EXPECT_TRUE(crane_->enabled());
        for (const char* p : c.on) EXPECT_TRUE(crane_->getBool(p)) << p;
        for (const char* p : c.off) EXPECT_FALSE(crane_->getBool(p)) << p;
        EXPECT_FALSE(button->interactable);
        EXPECT_EQ(image->color, kDimmed);
        press();   // held: a press while the cycle runs does nothing
        EXPECT_EQ(Counter::Count, static_cast<int>(i) + 2);
        // For the first cycle this checks at 24.9 s and then at 25.1 s, on either side of its 25
        // s.
        runFor(c.seconds - 0.1);
        EXPECT_FALSE(button->interactable) << "the cycle is still running";
        runFor(0.2);
        EXPECT_TRUE(button->interactable);
        EXPECT_EQ(image->color, kLit);
        // Completion must wait for the third cycle's end, not its press; the first two ends leave
        // the level open.
        EXPECT_EQ(completed(), i == cycles.size() - 1);
    }
    EXPECT_FALSE(crane_->enabled()) << "the crane stops after the third cycle";
    EXPECT_FALSE(shown("DigArea"));

    // The button answers again, but a fourth press starts nothing and schedules nothing.
    Log::get().clear();
    press();
    EXPECT_EQ(Counter::Count, 4);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(crane_->enabled());
    // Longer than the longest cycle of 33 s, so anything the fourth press had scheduled would have
    // come due.
    runFor(40);
    EXPECT_FALSE(Log::get().contains("first cycle"));
}

} // namespace
} // namespace sw::test
