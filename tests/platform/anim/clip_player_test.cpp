// Clip players: one clip, once or looping, switched by name.
#include <gtest/gtest.h>

#include <algorithm>

#include "anim_fixture.h"
#include "platform/anim/clip_player.h"

namespace sw::test {
namespace {

class ScreenFader : public Behaviour {
    SW_TYPE(ScreenFader, Behaviour)
public:
    float opacity = 0;
    float ceiling = 1;   // kept by the class whenever its fields are written directly
    int fades = 0;
    void faded() { ++fades; }
    // Caps the opacity after a write, so a written 1 becomes 0.6 when the ceiling is 0.6.
    void settle() { opacity = std::min(opacity, ceiling); }
};
// Registers the names a clip can use, the field opacity and the method faded, and has settle run
// after fields are written from outside. The ceiling and the count are not registered.
SW_REGISTER(ScreenFader) {
    type.field("opacity", &ScreenFader::opacity).method("faded", &ScreenFader::faded).whenFieldsWritten(&ScreenFader::settle);
}

class ClipPlayers : public AnimTest {
protected:
    ClipPlayers() {
        screen.addChild("Panel").setActive(false);
        screen.setActive(false);   // comes alive in each test, once its player is set up
    }
    ClipPlayer& player(const char* clipName, ClipWrap wrap = ClipWrap::Once) {
        ClipPlayer& p = screen.addComponent<ClipPlayer>();
        // A failed load is reported with this text, but the test goes on with the player as it is.
        std::string error;
        p.clip = AnimationClipRef::load(clipName, error);
        EXPECT_TRUE(p.clip) << error;
        p.wrap = wrap;
        return p;
    }
    Object& panel() { return *screen.findChild("Panel"); }

    // Has to stay above fader, which is built from it. Both exist before the constructor body
    // runs, and the base class has set the asset folder by then.
    Object& screen = world().create("Screen");
    ScreenFader& fader = screen.addComponent<ScreenFader>();
};

TEST_F(ClipPlayers, PlayOnceFromTheStartWhenTheyComeAlive) {
    ClipPlayer& p = player("FadInOutScreen");
    screen.setActive(true);
    EXPECT_TRUE(p.isPlaying());
    runFor(0.25);
    EXPECT_NEAR(fader.opacity, 0.5f, 1e-4f);
    // The panel was switched off in the constructor, so the clip itself has turned it on.
    EXPECT_TRUE(panel().activeSelf());
    runFor(0.3);
    EXPECT_EQ(fader.fades, 1);
    runFor(0.5);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(fader.opacity, 0.0f);
    EXPECT_FALSE(panel().activeSelf());
    // A finished clip must stay finished: a further second adds no second call.
    runFor(1.0);
    EXPECT_EQ(fader.fades, 1);
    p.play();
    runFor(0.25);
    EXPECT_NEAR(fader.opacity, 0.5f, 1e-4f) << "playing again starts over";
}

TEST_F(ClipPlayers, LoopRoundAndRound) {
    ClipPlayer& p = player("FadInOutScreen", ClipWrap::Loop);
    screen.setActive(true);
    // Two full rounds of one second and a quarter of the third, hence two calls and the opacity of
    // 0.25 seconds.
    runFor(2.25);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_NEAR(fader.opacity, 0.5f, 1e-3f);
    EXPECT_EQ(fader.fades, 2);
}

TEST_F(ClipPlayers, SwitchBetweenClipsByName) {
    // CraneLift moves a hook, so the screen needs an Arm with a Hook below it, as on the crane.
    Object& hookOnScreen = screen.addChild("Arm").addChild("Hook");
    ClipPlayer& p = player("FadInOutScreen");
    screen.setActive(true);
    runFor(0.25);
    ASSERT_TRUE(p.play("CraneLift"));
    EXPECT_EQ(p.clip.name, "CraneLift");
    runFor(0.5);
    EXPECT_NEAR(hookOnScreen.transform().localPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(fader.opacity, 0.5f, 1e-4f) << "what the old clip animated stays where it was left";

    EXPECT_FALSE(p.play("CraneDrop"));
    // A clip that can't be loaded leaves the current one in place, and play returns false.
    EXPECT_EQ(p.clip.name, "CraneLift");
    ASSERT_FALSE(logLines().empty());
    // rfind from position 0 tests just the start of the line, so the loader's reason after the
    // colon may vary.
    EXPECT_EQ(logLines().back().rfind("Clip player on /Screen: the clip CraneDrop was not loaded: ", 0), 0u)
        << logLines().back();
}

TEST_F(ClipPlayers, StopHoldsThePoseAndPlayOnStartCanBeOff) {
    ClipPlayer& p = player("FadInOutScreen");
    p.playOnStart = false;
    screen.setActive(true);
    runFor(0.5);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(fader.opacity, 0.0f);
    p.play();
    runFor(0.25);
    p.stop();
    const float opacity = fader.opacity;
    // Had the clip gone on, this would take it to 0.75 seconds, past the call to faded, so the
    // count of zero confirms the stop.
    runFor(0.5);
    EXPECT_EQ(fader.opacity, opacity);
    EXPECT_EQ(fader.fades, 0);
}

TEST_F(ClipPlayers, OneThatPlaysOnEnableStartsAfreshEachTimeItShows) {
    ClipPlayer& held = player("FadInOutScreen", ClipWrap::Loop);
    screen.setActive(true);
    runFor(0.25);
    screen.setActive(false);
    screen.setActive(true);
    runFor(0.25);
    // 0.25 seconds before hiding and 0.25 after give 0.5.
    EXPECT_NEAR(held.time(), 0.5f, 1e-4f) << "by default, shown again it goes on where it was";

    // Set while the player is already running; it takes effect the next time the screen is shown,
    // so the time counts from zero again.
    held.playOnEnable = true;
    screen.setActive(false);
    screen.setActive(true);
    runFor(0.25);
    EXPECT_NEAR(held.time(), 0.25f, 1e-4f);
    EXPECT_NEAR(fader.opacity, 0.5f, 1e-4f);
}

TEST_F(ClipPlayers, WhatAClipWritesIsPutRightByItsClass) {
    fader.ceiling = 0.6f;
    player("FadInOutScreen");
    screen.setActive(true);
    // At this point the opacity of 0.5 is below the ceiling of 0.6 and must pass unchanged.
    runFor(0.25);
    EXPECT_NEAR(fader.opacity, 0.5f, 1e-4f);
    runFor(0.25);   // the clip's peak of 1
    EXPECT_EQ(fader.opacity, 0.6f);
}

TEST_F(ClipPlayers, TimeScaleZeroAndDisablingFreezeThem) {
    ClipPlayer& p = player("FadInOutScreen");
    screen.setActive(true);
    runFor(0.25);
    engine.time().setScale(0);
    runFor(1.0);
    EXPECT_NEAR(p.time(), 0.25f, 1e-4f);
    // The scale goes back to 1 first, so that disabling alone accounts for the second standstill.
    engine.time().setScale(1);
    p.setEnabled(false);
    runFor(1.0);
    EXPECT_NEAR(p.time(), 0.25f, 1e-4f);
    // A disabled player is paused, not stopped, so it still reports that it is playing.
    EXPECT_TRUE(p.isPlaying());
}

} // namespace
} // namespace sw::test
