// Templates: object trees defined once, placed in scenes with overrides of fields and transforms,
// nested in each other, and copied at run time from the library's prototypes.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/world.h"
#include "support.h"
#include "support/engine_fixture.h"
#include "test_classes.h"

namespace sw::test {
namespace {

// Finds a root by name and then follows rest with findPath; an empty rest means the root itself. A
// root of the right name that lacks the path does not end the search, so a later root with the
// same name is still tried. A miss records a failure without ending the test and returns a shared
// static object, because the function has to return a reference to something that outlives the
// call.
Object& at(const Scene& scene, std::string_view rootName, std::string_view rest = "") {
    for (const auto& r : scene.roots())
        if (r->name == rootName)
            if (Object* o = rest.empty() ? r.get() : r->findPath(rest)) return *o;
    ADD_FAILURE() << "no object " << rootName << "/" << rest;
    static Object none("none");
    return none;
}

// A hook on a cable, and a crane whose arm carries a hook placed from the first template.
void addMachines(TemplateLibrary& templates) {
    // The lowest layer of values for the hook. Its length of 2 replaces the class default of 3,
    // and both the position and the Cable child have to survive every placement that does not
    // change them.
    templates.addText("Hook", R"(# The hook that every crane carries.
name: Hook
transform: {position: [0, -1, 0]}
components:
  - class: Hook
    length: 2
children:
  - name: Cable
)",
                      "templates/Hook.yaml");
    // The nested hook has no name of its own, so it takes the template's, and Arm/Hook in the
    // crane's fields finds it. Its override has no object key and therefore applies to the root of
    // the placed hook. The path /Crane starts at the root of this template, not at the root of a
    // scene.
    templates.addText("Crane", R"(name: Crane
transform: {rotation: [0, 45, 0]}
components:
  - class: Crane
    hook: Arm/Hook
    stops: [Arm, Arm/Hook]
children:
  - name: Arm
    transform: {position: [0, 10, 0]}
    children:
      - template: Hook
        overrides:
          - components:
              - class: Hook
                length: 5
                crane: /Crane
)",
                      "templates/Crane.yaml");
}

TEST(Templates, PlaceNestedTemplatesWithOverridesOfFieldsAndTransforms) {
    TemplateLibrary templates;
    addMachines(templates);
    // Crane1 changes only its name and transform, which makes it the control for Crane2. In Crane2
    // the first override has no object key and changes the crane itself, while the others name
    // objects below it. Paths written here are resolved in the scene: ../Crane1 climbs from Crane2
    // to Site and down again, and /Site is a root of the scene.
    const SceneLoad load = loadText(R"(objects:
  - name: Site
    children:
      - template: Crane
        name: Crane1
        transform: {position: [5, 0, 0]}
      - template: Crane
        name: Crane2
        overrides:
          - components:
              - class: Crane
                speed: 4
                partner: ../Crane1
                stops: [/Site]
          - object: Arm/Hook
            transform: {position: [0, -3, 0]}
            components:
              - class: Hook
                length: 8
          - object: Arm
            active: false
)",
                                    templates);
    // Everything below dereferences the scene, so the test has to stop here when the load fails;
    // the report then shows why.
    ASSERT_NE(load.scene, nullptr) << load.report();
    const Scene& s = *load.scene;
    Object& crane1 = at(s, "Site", "Crane1");
    Object& crane2 = at(s, "Site", "Crane2");
    Object& hook1 = at(s, "Site", "Crane1/Arm/Hook");
    Object& hook2 = at(s, "Site", "Crane2/Arm/Hook");

    // The instance's transform replaces only the parts it gives.
    EXPECT_EQ(crane1.transform().localPosition(), glm::vec3(5, 0, 0));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(crane1.transform().localEuler(), glm::vec3(0, 45, 0), 1e-4f)));
    // Crane2 gives no transform and the template gives only a rotation, so the position stays at
    // zero.
    EXPECT_EQ(crane2.transform().localPosition(), glm::vec3(0));

    // References inside a template point inside each instance.
    const Crane& c1 = *crane1.getComponent<Crane>();
    const Crane& c2 = *crane2.getComponent<Crane>();
    // The template holds one path, Arm/Hook, yet each crane must end up with the hook under its
    // own arm. If references were shared between instances, one of these two checks would fail.
    EXPECT_EQ(c1.hook.get(), &hook1);
    EXPECT_EQ(c2.hook.get(), &hook2);
    EXPECT_EQ(hook1.getComponent<Hook>()->crane.get(), &c1) << "a template's absolute paths start at its own root";
    EXPECT_EQ(hook2.getComponent<Hook>()->crane.get(), &c2);
    ASSERT_EQ(c1.stops.size(), 2u);
    EXPECT_EQ(c1.stops[1].get(), &hook1);

    // Overrides: fields, references into the scene, a list replaced whole, a nested object's parts.
    EXPECT_EQ(c1.speed, 2.5f);
    // Only Crane2 sets a speed. Crane1 keeps the 2.5 of the class, since the template does not
    // mention the field.
    EXPECT_EQ(c2.speed, 4);
    EXPECT_EQ(c2.partner.get(), &c1);
    // The template lists two stops and the override one. A size of 1 shows that the lists are
    // neither joined nor merged item by item.
    ASSERT_EQ(c2.stops.size(), 1u);
    EXPECT_EQ(c2.stops[0].get(), &at(s, "Site"));
    // The length passes through four layers: 3 in the class, 2 in the hook template, 5 in the
    // crane template and 8 in the scene. The outermost layer that gives a value wins, so Crane1's
    // hook stops at 5 and Crane2's reaches 8.
    EXPECT_EQ(hook1.getComponent<Hook>()->length, 5) << "the crane template's override of the hook template";
    EXPECT_EQ(hook2.getComponent<Hook>()->length, 8) << "the scene's override over the crane template's";
    EXPECT_EQ(hook1.transform().localPosition(), glm::vec3(0, -1, 0));
    EXPECT_EQ(hook2.transform().localPosition(), glm::vec3(0, -3, 0));
    EXPECT_TRUE(at(s, "Site", "Crane1/Arm").activeSelf());
    EXPECT_FALSE(at(s, "Site", "Crane2/Arm").activeSelf());
    // Overriding the hook's transform and component must leave the children from its template in
    // place.
    EXPECT_NE(hook2.findChild("Cable"), nullptr);
}

TEST(Templates, AreCheckedOnTheirOwnAndPlacedNowhereWithErrors) {
    TemplateLibrary templates;
    templates.addText("Broken", "name: Broken\ncomponents:\n  - class: Crane\n    hook: Missing\n", "templates/Broken.yaml");
    // The shortest loop: the template is met again while it is still being checked.
    templates.addText("Self", "name: Self\nchildren:\n  - template: Self\n", "templates/Self.yaml");
    // A and B form a loop of two. The scene places A, so the check goes from A to B and meets A
    // again there. The loop is therefore reported in B.yaml, and A.yaml only says that B has
    // errors.
    templates.addText("A", "name: A\nchildren:\n  - template: B\n", "templates/A.yaml");
    templates.addText("B", "name: B\nchildren:\n  - template: A\n", "templates/B.yaml");
    templates.addText("List", "- name: List\n", "templates/List.yaml");
    templates.addText("Empty", "", "templates/Empty.yaml");

    const SceneLoad load = loadText(R"(objects:
  - template: Broken
  - template: Broken
    name: Again
  - template: Self
  - template: Gone
  - name: Site
    children:
      - template: A
)",
                                    templates);
    EXPECT_EQ(load.scene, nullptr);
    // The scene's own errors come first, one for each placement, at the place of the template's
    // name. The errors inside the templates follow once each, so Broken's bad hook appears a
    // single time although it is placed twice. An instance without a name is shown under its
    // template's name, and the one called Again under its own. List and Empty are not placed, so
    // nothing about them appears.
    EXPECT_EQ(errorLines(load.errors), (std::vector<std::string>{
        "scenes/Test.yaml:2:15: /Broken: template Broken has errors",
        "scenes/Test.yaml:3:15: /Again: template Broken has errors",
        "scenes/Test.yaml:5:15: /Self: template Self has errors",
        "scenes/Test.yaml:6:15: /Gone: no template named Gone",
        "scenes/Test.yaml:9:19: /Site/A: template A has errors",
        "templates/Broken.yaml:4:11: /Broken: Crane.hook: no object at Missing (the nearest is /Broken)",
        "templates/Self.yaml:3:15: /Self/Self: template Self includes itself (Self -> Self)",
        "templates/A.yaml:3:15: /A/B: template B has errors",
        "templates/B.yaml:3:15: /B/A: template A includes itself (A -> B -> A)",
    }));

    EXPECT_EQ(templates.prototype("Broken"), nullptr);
    // A template's errors can be asked for without any scene placing it.
    EXPECT_EQ(errorLines(templates.errors("List")),
              std::vector<std::string>{"templates/List.yaml:1:1: expected an object (a mapping), found a list"});
    EXPECT_EQ(errorLines(templates.errors("Empty")),
              std::vector<std::string>{"templates/Empty.yaml:1:1: the file is empty: a template file is one object (name:, components:, children:)"});
    // A name the library does not know gives an empty list, so no errors does not mean that the
    // template exists.
    EXPECT_TRUE(templates.errors("Gone").empty());
}

// Templates that place templates multiply: a few kilobytes can ask for billions of objects. The
// count comes first, and nothing is made past the limit.
TEST(Templates, TooManyObjectsAreRefusedBeforeAnyIsMade) {
    // Builds the text of a template whose root has the given number of children, each placing the
    // same other template.
    const auto placing = [](const std::string& name, const std::string& placed, int times) {
        std::string text = "name: " + name + "\nchildren:\n";
        for (int i = 0; i < times; ++i) text += "  - template: " + placed + "\n";
        return text;
    };
    TemplateLibrary templates;
    // Each level places the one below a hundred times: 1, 101, 10101, 1010101 objects.
    templates.addText("L0", "name: L0\n", "templates/L0.yaml");
    // A level counts its own root plus a hundred copies of the level below: 1 + 100 * 1 = 101,
    // then 1 + 100 * 101 = 10101, then 1 + 100 * 10101 = 1010101. Only L3 passes the limit of
    // 1000000.
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "L" + std::to_string(i);
        templates.addText(name, placing(name, "L" + std::to_string(i - 1), 100), "templates/" + name + ".yaml");
    }
    EXPECT_EQ(errorLines(templates.errors("L3")),
              std::vector<std::string>{"templates/L3.yaml:1:1: it would make 1010101 objects, more than 1000000 "
                                       "(templates placing templates: L2 -> L1 -> L0)"});
    // L2 stays usable with its 10101 objects, even though a template that places it was refused.
    EXPECT_NE(templates.prototype("L2"), nullptr);
    const SceneLoad deep = loadText("objects:\n  - template: L3\n", templates);
    EXPECT_EQ(deep.scene, nullptr);
    EXPECT_EQ(errorLines(deep.errors), (std::vector<std::string>{
        "scenes/Test.yaml:2:15: /L3: template L3 has errors",
        "templates/L3.yaml:1:1: it would make 1010101 objects, more than 1000000 (templates placing templates: L2 -> L1 -> L0)",
    }));

    // Every template it places is within the limit; the scene placing a hundred is not.
    std::string scene = "objects:\n  - name: Site\n";
    // Site is one object and each L2 is 10101, so the scene comes to 1 + 100 * 10101 = 1010101,
    // the same total as L3. The error belongs to the scene as a whole and stands at 1:1, not at
    // one of the placements.
    for (int i = 0; i < 100; ++i) scene += "  - template: L2\n";
    const SceneLoad wide = loadText(scene, templates);
    EXPECT_EQ(wide.scene, nullptr);
    EXPECT_EQ(errorLines(wide.errors),
              std::vector<std::string>{"scenes/Test.yaml:1:1: it would make 1010101 objects, more than 1000000 "
                                       "(templates placing templates: L2 -> L1 -> L0)"});
}

TEST(Templates, OverridesThatMissTheirTargetSaySo) {
    TemplateLibrary templates;
    addMachines(templates);
    // Nearly every entry is wrong in its own way, and a single load has to report them all. Truck
    // does exist, so ../Truck is refused for leaving the instance and not for being missing. Truck
    // also has no components, which makes it a wrong target for partner.
    const SceneLoad load = loadText(R"(objects:
  - name: Site
    children:
      - name: Truck
      - template: Crane
        colour: red
        components: []
        overrides:
          - object: Mast
          - object: ../Truck
          - object: /Crane/Arm
          - object: Arm
            spin: fast
            components:
              - class: Crane
                speed: 1
              - class: Cranes
              - speed: 1
          - components:
              - class: Crane
                partner: /Site/Truck
                sped: 3
          - Arm
)",
                                    templates);
    // Errors come in the order of the text. An unknown key is marked at the key and a bad value at
    // the value, as with colour at column 9 and the empty components list at column 21. Once an
    // override has found its object, the errors name that object, here /Site/Crane/Arm. One bad
    // entry does not hide the next: partner and sped are both reported from the same component.
    EXPECT_EQ(errorLines(load.errors), (std::vector<std::string>{
        "scenes/Test.yaml:6:9: /Site/Crane: unknown key \"colour\" (a template instance has template, name, tag, layer, active, transform, overrides, components, children)",
        "scenes/Test.yaml:7:21: /Site/Crane: components: a template instance changes its objects through overrides; its components and children come from the template",
        "scenes/Test.yaml:9:21: /Site/Crane: object: no object at Mast (the nearest is /Site/Crane)",
        "scenes/Test.yaml:10:21: /Site/Crane: object: override path ../Truck leaves the instance",
        "scenes/Test.yaml:11:21: /Site/Crane: object: expected a path inside the instance such as Arm/Hook, found \"/Crane/Arm\"",
        "scenes/Test.yaml:13:13: /Site/Crane: unknown key \"spin\" (an override has object, tag, layer, active, transform, components)",
        "scenes/Test.yaml:15:24: /Site/Crane/Arm: no Crane to override (it has no components)",
        "scenes/Test.yaml:17:24: /Site/Crane/Arm: unknown class Cranes",
        "scenes/Test.yaml:18:17: /Site/Crane/Arm: an override of a component needs class: the name of its class",
        "scenes/Test.yaml:21:26: /Site/Crane: Crane.partner: no Crane on /Site/Truck (it has no components)",
        "scenes/Test.yaml:22:17: /Site/Crane: Crane.sped: unknown field (Crane has loaded, level, speed, precise, label, offset, tint, mode, modes, counts, sound, sounds, hook, pivot, partner, stops)",
        "scenes/Test.yaml:23:13: /Site/Crane: overrides: expected an override (a mapping), found \"Arm\"",
    }));
}

// Adds nothing to EngineTest but a suite name of its own.
class TemplatesAtRunTime : public EngineTest {};

TEST_F(TemplatesAtRunTime, PrototypesAreNotLiveAndCopiesCallTheirOwnBehaviours) {
    TemplateLibrary templates;
    // The button calls its target through an absolute path, and the panel is a path to a child.
    // Both have to lead to the matching object inside each copy.
    templates.addText("Interstitial", R"(name: Interstitial
components:
  - class: LevelSelection
    panel: Close
children:
  - name: Close
    components:
      - class: Button
        onClick:
          - {target: /Interstitial, call: LevelSelection.btnClose}
)",
                      "templates/Interstitial.yaml");
    const Object* prototype = templates.prototype("Interstitial");
    ASSERT_NE(prototype, nullptr) << errorLines(templates.errors("Interstitial")).size();
    EXPECT_FALSE(prototype->live());

    // Two copies of one prototype, so that a binding left pointing at the prototype or at the
    // other copy would show in the counters below.
    Object& first = world().instantiate(*prototype);
    Object& second = world().instantiate(*prototype);
    EXPECT_TRUE(first.live());
    // The click runs the onClick bindings, and btnClose adds one to closed on whichever object the
    // binding targets. Only the first copy may count it.
    first.findChild("Close")->getComponent<Button>()->click();
    EXPECT_EQ(first.getComponent<LevelSelection>()->closed, 1);
    EXPECT_EQ(second.getComponent<LevelSelection>()->closed, 0);
    EXPECT_EQ(prototype->getComponent<LevelSelection>()->closed, 0);
    // A field of type Ref<Transform> is written as the path of an object and holds that object's
    // transform.
    EXPECT_EQ(first.getComponent<LevelSelection>()->panel.get(), &first.findChild("Close")->transform());
}

} // namespace
} // namespace sw::test
