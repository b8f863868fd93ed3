// Scene files name animators' controllers and clip players' clips, and get the asset's own errors
// when one is wrong.
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"

namespace sw::test {
namespace {

// These tests turn short scene texts into scenes in memory and look at either the built components
// or the error report. The path passed to loadSceneText is the name the report puts in front of an
// error's line and column, so it shows up in the expected strings. A good text must give a scene
// whose components hold the named assets. A bad one must give a null scene, with the cause in
// report().
class AnimationSceneFields : public AnimTest {
protected:
    SceneLoad load(std::string_view text) { return loadSceneText(text, "scenes/Site.yaml", templates); }
    TemplateLibrary templates;
};

TEST_F(AnimationSceneFields, NameTheirAssets) {
    const SceneLoad site = load(R"(
objects:
  - name: Crane
    components:
      - class: Animator
        controller: Crane
      - class: ClipPlayer
        clip: FadInOutScreen
        wrap: loop
        playOnStart: false
      - class: ScreenFader
    children:
      - {name: Arm, children: [{name: Hook}]}
      - name: Panel
)");
    // ASSERT stops the test on a failed load, because the lines below dereference the scene.
    ASSERT_NE(site.scene, nullptr) << site.report();
    Object& crane = *site.scene->roots().front();
    ASSERT_NE(crane.getComponent<Animator>(), nullptr);
    EXPECT_EQ(crane.getComponent<Animator>()->controller.name, "Crane");
    ClipPlayer& player = *crane.getComponent<ClipPlayer>();
    EXPECT_EQ(player.clip.name, "FadInOutScreen");
    // The reference must also test true, which goes further than holding the name that was
    // written.
    EXPECT_TRUE(player.clip);
    EXPECT_EQ(player.wrap, ClipWrap::Loop);
    EXPECT_FALSE(player.playOnStart);
}

TEST_F(AnimationSceneFields, AWrongAssetIsAnErrorAtTheFieldWithTheAssetsOwnErrors) {
    const SceneLoad site = load(R"(
objects:
  - name: Crane
    components:
      - class: Animator
        controller: Broken
)");
    EXPECT_EQ(site.scene, nullptr);
    const std::string report = site.report();
    EXPECT_NE(report.find("scenes/Site.yaml:6:21:"), std::string::npos) << report;
    EXPECT_NE(report.find("/animators/Broken.yaml:6:35: there is no parameter named Strat"), std::string::npos) << report;
}

TEST_F(AnimationSceneFields, AClipThatWouldMoveNothingOnItsObjectIsAnError) {
    const struct {
        const char* components;
        const char* children;
        const char* expected;
    } table[] = {
        {"{class: Animator, controller: Crane}", "[{name: Arm}]",
         "scenes/Site.yaml:3:48: /Crane: Animator.controller: clip CraneLift on /Crane: nothing at Arm/Hook (" SW_ANIM_TEST_DATA "/animations/CraneLift.yaml:3)"},
        {"{class: ClipPlayer, clip: FadInOutScreen}", "[{name: Panel}]",
         "/Crane: ClipPlayer.clip: clip FadInOutScreen on /Crane: /Crane has no ScreenFader ("},
        {"{class: ClipPlayer, clip: FadInOutScreen}, {class: ScreenFader}", "[]",
         "/Crane: ClipPlayer.clip: clip FadInOutScreen on /Crane: nothing at Panel (" SW_ANIM_TEST_DATA "/animations/FadInOutScreen.yaml:5)"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.components);
        const SceneLoad site = load(std::string("objects:\n  - name: Crane\n    components: [") + row.components +
                                    "]\n    children: " + row.children + "\n");
        EXPECT_EQ(site.scene, nullptr);
        EXPECT_NE(site.report().find(row.expected), std::string::npos) << site.report();
    }
}

} // namespace
} // namespace sw::test
