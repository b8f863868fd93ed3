// UI objects from scene text, as the game's scene files write them, then played by the pointer.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/input/key_axis_binding.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

// Turns scene text into objects and checks both outcomes: good text becomes a scene that a tap can
// play, bad text gives no scene but errors that say what is wrong. The tests load through one
// fixture method, which lends its template library. LevelButtons receives the menu's click: the
// scene reaches it by its registered names, and its log line proves the call. Lists of known
// sprites or pictures are set before the load that is checked against them.
class LevelButtons : public Behaviour {
    SW_TYPE(LevelButtons, Behaviour)
public:
    void btnSelectLevel(int level) { log("level " + num(level)); }
};
// The onClick entry finds the method by this string, so the two must match.
SW_REGISTER(LevelButtons) { type.method("btnSelectLevel", &LevelButtons::btnSelectLevel); }

// The label's anchors run from 0 to 1 with no extra size, so it covers the whole button and is
// what a tap there hits first.
const char* kMenu = R"(objects:
  - name: Menu
    components:
      - class: LevelButtons
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
        sortOrder: 1
    children:
      - name: btnLevel3
        components:
          - class: RectTransform
            anchorMin: 0, 0
            anchorMax: 0, 0
            anchoredPosition: "[300, 200]"
            sizeDelta: 120, 80
          - class: Image
            sprite: lock
            color: [1, 0.8, 0.2]
          - class: Button
            onClick:
              - {target: /Menu, call: LevelButtons.btnSelectLevel, arg: 3}
        children:
          - name: label
            components:
              - class: RectTransform
                anchorMin: 0, 0
                anchorMax: 1, 1
                sizeDelta: 0, 0
              - class: Text
                text: "Level 3"
                fontSize: 32
                alignment: Centre
  - name: Crane
    components:
      - class: KeyAxisBinding
        axis: MCLR
        negativeKey: Left
        positiveKey: Right
        gamepadAxis: leftx
)";

class SceneFile : public UiTest {
protected:
    // The file name is only a label for error places; the text comes from the argument.
    SceneLoad load(const char* text) { return loadSceneText(text, "scenes/Menu.yaml", templates); }
    TemplateLibrary templates;
};

TEST_F(SceneFile, AMenuFromItsSceneFileTakesClicks) {
    SceneLoad menu = load(kMenu);
    ASSERT_NE(menu.scene, nullptr) << menu.report();
    world().replaceScene(std::move(menu.scene));
    runFrames(1);

    Object* button = world().findPath("/Canvas/btnLevel3");
    ASSERT_NE(button, nullptr);
    // The position places the centre: 300 - 120 / 2 = 240 and 200 - 80 / 2 = 160.
    EXPECT_EQ(button->getComponent<RectTransform>()->screenRect(), (Rect{240, 160, 120, 80}));
    EXPECT_EQ(button->getComponent<Image>()->sprite.name, "lock");
    EXPECT_EQ(world().findPath("/Canvas/btnLevel3/label")->getComponent<Text>()->alignment, TextAlignment::Centre);
    EXPECT_EQ(world().findPath("/Crane")->getComponent<KeyAxisBinding>()->positiveKey.name, "Right");

    tap({250, 170});   // on the label, which passes the click up to its button
    EXPECT_EQ(logLines(), (std::vector<std::string>{"level 3"}));
}

TEST_F(SceneFile, MisspeltKeysAndSpritesFailTheLoadWithTheirPlace) {
    setKnownSpriteNames({"panel", "lock"});
    std::string text = kMenu;
    // 12 and 17 below are the lengths of the strings searched for. If kMenu no longer holds one of
    // them, find gives npos and replace throws.
    text.replace(text.find("sprite: lock"), 12, "sprite: lokc");
    text.replace(text.find("negativeKey: Left"), 17, "negativeKey: Lfet");
    const SceneLoad bad = load(text.c_str());
    EXPECT_EQ(bad.scene, nullptr);
    // Both mistakes must show up in one report, so the load may not stop at the first.
    const std::string report = bad.report();
    EXPECT_NE(report.find("there is no sprite \"lokc\"; the sprites are panel, lock"), std::string::npos) << report;
    EXPECT_NE(report.find("\"Lfet\" is not a key name"), std::string::npos) << report;
}

// A raw image names a picture the build drew; one it didn't draw is a load error at its place, also
// when none were drawn at all.
TEST_F(SceneFile, APictureThatWasNotDrawnFailsTheLoadWithItsPlace) {
    // The errors below place the value at 11:22, its row and column in this text: twelve spaces,
    // then "picture:" and a space, put it in column 22. Changing the layout here changes that
    // place.
    const char* scene = R"(objects:
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
    children:
      - name: Goal
        components:
          - class: RectTransform
          - class: RawImage
            picture: PICTURE
)";
    struct Case {
        std::vector<std::string> drawn;
        const char* picture;
        const char* error;   // "" when it loads
    };
    // A name close to a drawn one is still refused, an empty list refuses with its own message,
    // and a malformed name is reported for its form even though it contains a drawn name.
    const Case cases[] = {
        {{"level-1-goal", "level-2-goal"}, "level-2-goal", ""},
        {{"level-1-goal", "level-2-goal"}, "level-11-goal",
         "scenes/Menu.yaml:11:22: /Canvas/Goal: RawImage.picture: there is no picture \"level-11-goal\"; the pictures are "
         "level-1-goal, level-2-goal"},
        {{}, "level-1-goal",
         "scenes/Menu.yaml:11:22: /Canvas/Goal: RawImage.picture: there is no picture \"level-1-goal\" (no pictures were "
         "drawn: they are made when the game is built)"},
        {{"level-1-goal"}, "../level-1-goal",
         "scenes/Menu.yaml:11:22: /Canvas/Goal: RawImage.picture: \"../level-1-goal\" is not a picture name (letters, "
         "digits, - and _)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        setKnownPictureNames(c.drawn);
        // A fresh copy for each case, so that the placeholder is there to replace.
        std::string text = scene;
        text.replace(text.find("PICTURE"), 7, c.picture);
        const SceneLoad loaded = load(text.c_str());
        if (!*c.error) {
            ASSERT_NE(loaded.scene, nullptr) << loaded.report();
            continue;
        }
        EXPECT_EQ(loaded.scene, nullptr);
        // One bad picture gives one error and no follow-ups; the assertion also guards the index
        // below.
        ASSERT_EQ(loaded.errors.size(), 1u) << loaded.report();
        EXPECT_EQ(loaded.errors[0].text(), c.error);
    }
}

} // namespace
} // namespace sw::test
