// The credits' timeline.
#include <gtest/gtest.h>

#include "flow/credits.h"
#include "platform/anim/animation_assets.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/clip_player.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Plays the credits against the engine's clock and checks what is on screen at chosen moments. The
// constructor builds the whole object tree hidden, so a test decides when time starts by
// activating the root. Tweens run as a subsystem of the engine, which the fixture adds and removes
// itself. The first test follows visibility, scale and scroll position to the final screen; the
// second adds the animation system and watches the clip that each blink plays.
class CreditsRun : public EngineTest {
protected:
    CreditsRun() {
        engine.addSubsystem(tweens);
        Object& root = world().create("Credits");
        // Hidden before the component is added, so the credits can't start running while the tree
        // is still being built.
        root.setActive(false);
        credits = &root.addComponent<Credits>();
        Object& panel = root.addChild("CreditsPanel");
        panel.setActive(false);
        Object& text = panel.addChild("Scroll");
        text.transform().setLocalPosition({0, -900, 0});
        credits->develperName = &text.addChild("Developer").addComponent<Text>();
        credits->CGArtistName = &text.addChild("Artist").addComponent<Text>();
        credits->QAEngineerName = &text.addChild("Tester").addComponent<Text>();
        credits->CTOName = &text.addChild("Chief").addComponent<Text>();
        root.addChild("Fade").setActive(false);
        root.addChild("Final").setActive(false);
        credits->developer = "Mira Stonefield";
        credits->graphicArtist = "Otto Brightbrush";
        credits->QAEngineer = "Pia Checkwell";
        credits->CTO = "Bruno Bolt";
    }
    // The tweens member is destroyed before the base fixture, so it has to leave the engine while
    // it is still alive.
    ~CreditsRun() override { engine.removeSubsystem(tweens); }
    // This is the object's own flag, whatever its parents' state, so a child can count as shown
    // under a hidden panel.
    bool shown(const char* path) { return world().findPath(path)->activeSelf(); }
    float fadeScale() { return world().findPath("/Credits/Fade")->transform().localScale().x; }

    TweenSystem tweens;
    Credits* credits = nullptr;
};

TEST_F(CreditsRun, RunsFromTheirFirstShowingToTheFinalScreen) {
    runFor(1);
    EXPECT_FALSE(shown("/Credits/Fade")) << "nothing runs before the credits are shown";
    world().find("Credits")->setActive(true);
    runFrames(1);
    EXPECT_EQ(world().find("Developer")->getComponent<Text>()->text, "Mira Stonefield");
    EXPECT_EQ(world().find("Chief")->getComponent<Text>()->text, "Bruno Bolt");

    // Times from the showing; checked a little after each step, as frames are 1/60 s.
    runFor(0.55);
    EXPECT_TRUE(shown("/Credits/Fade"));
    EXPECT_FALSE(shown("/Credits/CreditsPanel"));
    runFor(2.5);   // 3.05
    EXPECT_TRUE(shown("/Credits/CreditsPanel"));
    EXPECT_GT(fadeScale(), 1.5f);
    runFor(2.5);   // 5.55
    EXPECT_FALSE(shown("/Credits/Fade"));
    EXPECT_FLOAT_EQ(fadeScale(), 2.0f);
    runFor(2.5);   // 8.05: half way up, at an even pace
    // The scroll climbs 1872 units, from -900 to 972, so half way is y = 36; the tolerance of 20
    // allows for the check falling slightly off the exact middle.
    EXPECT_NEAR(world().find("Scroll")->transform().localPosition().y, -900 + (972 + 900) * 0.5f, 20.0f);
    runFor(5);     // 13.05
    EXPECT_FLOAT_EQ(world().find("Scroll")->transform().localPosition().y, 972.0f);
    EXPECT_TRUE(shown("/Credits/Fade")) << "the second blink";
    EXPECT_FALSE(shown("/Credits/Final"));
    // The checks at 14.95 and 15.05 close in on the moment of the final screen from both sides:
    // not yet at the first, there at the second.
    runFor(1.9);   // 14.95
    EXPECT_FALSE(shown("/Credits/Final"));
    runFor(0.1);   // 15.05
    EXPECT_TRUE(shown("/Credits/Final"));
    EXPECT_FALSE(shown("/Credits/CreditsPanel"));
    // Checked apart from its panel, since hiding the panel would leave the text's own flag set.
    EXPECT_FALSE(world().findPath("/Credits/CreditsPanel/Scroll")->activeSelf());
    EXPECT_TRUE(shown("/Credits/Fade"));
    runFor(3);     // 18.05
    EXPECT_FALSE(shown("/Credits/Fade"));
    EXPECT_TRUE(shown("/Credits/Final")) << "the final screen stays";
}

TEST_F(CreditsRun, EachBlinkPlaysTheFadeClipOfTheScreen) {
    AnimationSystem animation;
    engine.addSubsystem(animation);
    AnimationAssets::get().setRoot(SW_ASSETS_DIR);
    Object& fade = *world().findPath("/Credits/Fade");
    auto& group = fade.addComponent<CanvasGroup>();
    group.alpha = 0;
    auto& player = fade.addComponent<ClipPlayer>();
    // With the automatic start off, a playing clip can only mean that the blink started it.
    player.playOnStart = false;
    world().find("Credits")->setActive(true);
    runFor(0.55);
    EXPECT_TRUE(player.isPlaying());
    runFor(1.5);   // 2.05: the flash is up
    EXPECT_NEAR(group.alpha, 0.85f, 1e-3f);
    runFor(3.2);   // 5.25: nearly gone as the screen grows to its size
    EXPECT_LT(group.alpha, 0.2f);
    runFor(8);     // 13.25: the second blink starts the clip again
    EXPECT_TRUE(player.isPlaying());
    // A clip still running from the first blink would be many seconds in, so a time below 0.5 s
    // shows that it began again.
    EXPECT_LT(player.time(), 0.5f);
    // The animation system is a local, so it must leave the engine before the test returns. The
    // checks above are all EXPECT, so a failed one still reaches this line.
    engine.removeSubsystem(animation);
}

} // namespace
} // namespace sw::test
