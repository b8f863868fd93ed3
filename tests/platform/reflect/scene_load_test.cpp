// Scenes that load: every kind of field from its text, the registration's defaults where the file
// says nothing, references forward and backward by path, and bound calls that run.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/world.h"
#include "support.h"
#include "test_classes.h"

namespace sw::test {
namespace {

// Loads short scene texts and compares the resulting objects with values written out in the tests.
// path() fetches an object by its full path: it drops the leading slash, which must be there,
// picks a root by the first name and leaves the rest to that root's findPath. The scene must have
// loaded, so each test asserts that before calling it. A path that leads nowhere records a failure
// and gives a shared stand-by object, so the caller still has something to refer to. The
// references returned point into the SceneLoad, which has to outlive them.
Object& path(const SceneLoad& load, std::string_view p) {
    EXPECT_NE(load.scene, nullptr) << load.report();
    for (const auto& root : load.scene->roots()) {
        std::string_view rest = p.substr(1);
        const std::size_t slash = rest.find('/');
        if (root->name != rest.substr(0, slash)) continue;
        Object* o = slash == std::string_view::npos ? root.get() : root->findPath(rest.substr(slash + 1));
        if (o) return *o;
    }
    ADD_FAILURE() << "no object " << p;
    static Object none("none");
    return none;
}

// The first Crane sets each field in one spelling; the second repeats some kinds in another: a
// colour in hex, an enum by number and a null for a text.
TEST(SceneLoad, SetsEveryKindOfFieldFromItsText) {
    const SceneLoad load = loadText(R"(# A crane with every kind of field set.
objects:
  - name: Site
    components:
      - class: Crane
        loaded: true
        level: -3
        speed: +0.5
        precise: 1e-3
        label: "Big: crane"
        offset: [1, -2, 3.5]
        tint: [0.1, 0.2, 0.3]
        mode: Lower
        modes: [Lift, 2, Idle]
        counts: []
        sound: horn
        sounds: [click, horn]
        hook: Hook
        pivot: Hook
        partner: .
        stops: [., Hook, /Site/Hook]
      - class: Crane
        hook: .
        tint: "#ff000080"
        mode: 1
        label: ~
    children:
      - name: Hook
)");
    ASSERT_NE(load.scene, nullptr) << load.report();
    Object& site = path(load, "/Site");
    Object& hook = path(load, "/Site/Hook");
    auto cranes = site.getComponents<Crane>();
    ASSERT_EQ(cranes.size(), 2u);
    const Crane& c = *cranes[0];
    EXPECT_TRUE(c.loaded);
    EXPECT_EQ(c.level, -3);
    EXPECT_EQ(c.speed, 0.5f);
    EXPECT_EQ(c.precise, 1e-3);
    EXPECT_EQ(c.label, "Big: crane");
    EXPECT_EQ(c.offset, glm::vec3(1, -2, 3.5f));
    // Three numbers give red, green and blue; alpha is then 1.
    EXPECT_EQ(c.tint, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(c.mode, Mode::Lower);
    // Names and numbers mix in one list: 2 gives Lower, just as mode: 1 gives Lift on the second
    // Crane.
    EXPECT_EQ(c.modes, (std::vector<Mode>{Mode::Lift, Mode::Lower, Mode::Idle}));
    EXPECT_TRUE(c.counts.empty());
    EXPECT_EQ(c.sound.name, "horn");
    ASSERT_EQ(c.sounds.size(), 2u);
    EXPECT_EQ(c.sounds[0].name, "click");
    EXPECT_EQ(c.hook.get(), &hook);
    EXPECT_EQ(c.pivot.get(), &hook.transform());
    EXPECT_EQ(c.partner.get(), cranes[0]) << "a plain path gives the first component of the field's class";
    // The three stops are three forms of path: a dot for the object that holds the component, a
    // child's name from there, and a full path. The last two reach the same object.
    ASSERT_EQ(c.stops.size(), 3u);
    EXPECT_EQ(c.stops[0].get(), &site);
    EXPECT_EQ(c.stops[1].get(), &hook);
    EXPECT_EQ(c.stops[2].get(), &hook);

    const Crane& d = *cranes[1];
    // The hex form takes two digits per channel with alpha last: 80 is 128, and 128 / 255 is about
    // 0.5.
    EXPECT_EQ(d.tint, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(d.mode, Mode::Lift);
    // The null is not the same as leaving the field out: it empties the label, which would
    // otherwise keep its default, crane.
    EXPECT_EQ(d.label, "");
}

TEST(SceneLoad, FieldsTheFileLeavesOutKeepTheirRegisteredDefaults) {
    const SceneLoad load = loadText("objects:\n  - name: Site\n    components:\n      - class: Crane\n        hook: .\n");
    ASSERT_NE(load.scene, nullptr) << load.report();
    const Crane& c = *path(load, "/Site").getComponent<Crane>();
    const Crane defaults;
    EXPECT_EQ(c.loaded, defaults.loaded);
    // From here the values are literals, so a changed default fails this test; only loaded is
    // compared with a Crane made in code.
    EXPECT_EQ(c.level, 1);
    EXPECT_EQ(c.speed, 2.5f);
    EXPECT_EQ(c.precise, 0.25);
    EXPECT_EQ(c.label, "crane");
    EXPECT_EQ(c.offset, glm::vec3(0, 1, 0));
    EXPECT_EQ(c.tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(c.mode, Mode::Idle);
    // A reference that the file leaves out stays empty and tests as false; it is no error here.
    EXPECT_FALSE(c.pivot);
    EXPECT_FALSE(c.partner);
    EXPECT_TRUE(c.enabled());
}

TEST(SceneLoad, ReferencesMayPointForwardAndNameAComponentClass) {
    // The first object refers to objects and components that the file creates further down.
    const SceneLoad load = loadText(R"(objects:
  - name: Early
    components:
      - class: Crane
        hook: /Late/Arm/Hook
        partner: /Late:Crane
      - class: Hook
        crane: /Late
        next: /Late/Arm/Hook:LongHook
  - name: Late
    components:
      - class: Hook
      - class: Crane
        hook: Arm/../Arm/./Hook
    children:
      - name: Arm
        children:
          - name: Hook
            components:
              - class: Hook
                crane: ../..
              - class: LongHook
                length: 9
                crane: /Early
)");
    ASSERT_NE(load.scene, nullptr) << load.report();
    Object& early = path(load, "/Early");
    Object& late = path(load, "/Late");
    Object& hook = path(load, "/Late/Arm/Hook");
    EXPECT_EQ(early.getComponent<Crane>()->hook.get(), &hook);
    EXPECT_EQ(early.getComponent<Crane>()->partner.get(), late.getComponent<Crane>());
    // The path /Late names no class, and the first component on Late is a Hook. The field wants a
    // Crane, so the Hook is passed over.
    EXPECT_EQ(early.getComponent<Hook>()->crane.get(), late.getComponent<Crane>());
    // Arm/../Arm/./Hook is walked step by step from Late: to Arm, back to Late, to Arm again,
    // stay, then to Hook.
    EXPECT_EQ(late.getComponent<Crane>()->hook.get(), &hook);
    auto hooks = hook.getComponents<Hook>();
    // Asking for Hook also gives the LongHook, in the order of the file: hooks[0] is the plain
    // one, hooks[1] the LongHook.
    ASSERT_EQ(hooks.size(), 2u);
    // Relative paths start at the object that holds the component, so ../.. from /Late/Arm/Hook
    // goes to Arm and then to Late.
    EXPECT_EQ(hooks[0]->crane.get(), late.getComponent<Crane>());
    EXPECT_EQ(hooks[1]->crane.get(), early.getComponent<Crane>());
    // Without the class after the colon, the path would give hooks[0], the first component that
    // fits the field.
    EXPECT_EQ(early.getComponent<Hook>()->next.get(), hooks[1]) << "the class named picks the component";
    EXPECT_EQ(hooks[1]->length, 9);
}

TEST(SceneLoad, SetsObjectSettingsTransformsAndEnabledFlags) {
    const SceneLoad load = loadText(R"(objects:
  - name: Site
    tag: Ground
    layer: 8
    transform: {position: [1, 2, 3], rotation: [0, 90, 0], scale: [2, 2, 2]}
    children:
      - name: Hidden
        active: false
        transform:
          rotation: [-10, 0, 0]
        components:
          - class: Hook
            enabled: false
)");
    ASSERT_NE(load.scene, nullptr) << load.report();
    Object& site = path(load, "/Site");
    EXPECT_EQ(site.tag, "Ground");
    EXPECT_EQ(site.layer, 8);
    EXPECT_EQ(site.transform().localPosition(), glm::vec3(1, 2, 3));
    // Angles are compared to within 1e-4, while position and scale must come back exactly.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(site.transform().localEuler(), glm::vec3(0, 90, 0), 1e-4f)));
    EXPECT_EQ(site.transform().localScale(), glm::vec3(2));
    Object& hidden = path(load, "/Site/Hidden");
    // The parent's tag Ground is not handed down: a child that names no tag gets the default.
    EXPECT_EQ(hidden.tag, "Untagged");
    EXPECT_FALSE(hidden.activeSelf());
    // The file says -10 and the angle reads back as 350, the same rotation a full turn on.
    EXPECT_NEAR(hidden.transform().localEuler().x, 350, 1e-4);
    EXPECT_FALSE(hidden.getComponent<Hook>()->enabled());
}

// Both calls aim at Canvas, one by its full path and one by ../.. from Level3, up through Panel.
TEST(SceneLoad, BoundCallsReachTheirBehaviourWithTheirArgument) {
    const SceneLoad load = loadText(R"(objects:
  - name: Canvas
    components:
      - class: LevelSelection
        panel: Panel
    children:
      - name: Panel
        children:
          - name: Level3
            components:
              - class: Button
                onClick:
                  - {target: /Canvas, call: LevelSelection.btnSelectLevel, arg: 3}
                  - {target: ../.., call: LevelSelection.btnClose}
)");
    ASSERT_NE(load.scene, nullptr) << load.report();
    auto& selection = *path(load, "/Canvas").getComponent<LevelSelection>();
    auto& button = *path(load, "/Canvas/Panel/Level3").getComponent<Button>();
    ASSERT_EQ(button.onClick.size(), 2u);
    // Checks the binding as text before it runs, so a wrong path or argument shows apart from a
    // call that fails to arrive.
    EXPECT_EQ(describeBinding(button.onClick[0]), "/Canvas LevelSelection.btnSelectLevel 3");
    button.click();
    EXPECT_EQ(selection.selected, 3);
    // One click runs the whole list, so the second call has arrived exactly once, though it gives
    // no argument.
    EXPECT_EQ(selection.closed, 1);
}

// A bare objects key has YAML's null as its value, which counts as an empty list, the same as [].
TEST(SceneLoad, AnEmptyListOfObjectsIsAnEmptyScene) {
    for (const char* text : {"objects:\n", "objects: []\n"}) {
        const SceneLoad load = loadText(text);
        ASSERT_NE(load.scene, nullptr) << load.report();
        EXPECT_TRUE(load.scene->roots().empty());
        // The text holds no scene name; this one comes from loadText.
        EXPECT_EQ(load.scene->name(), "Test");
    }
}

} // namespace
} // namespace sw::test
