// Writing scenes back: what the writer gives loads again into the same objects and values, and
// writing that again gives the same text.
#include <gtest/gtest.h>

#include <sstream>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/world.h"
#include "platform/reflect/field_text.h"
#include "platform/reflect/scene_writer.h"
#include "support.h"
#include "test_classes.h"

namespace sw::test {
namespace {

// Holds the writer to the loader: a scene text is loaded, written and loaded again, and the two
// object trees are walked in step. expectSameObject goes down through children and hands each
// field to expectSameValue, which goes down through lists; references are compared as paths,
// because the two scenes hold different objects. The other tests pin exact text: which values are
// left out as defaults, when a text needs quotes, and how the paths inside a template come out.
// The objects belong to their SceneLoad, so both loads must stay alive while they are compared.
const char* const kRichScene = R"(objects:
  - name: Level 1
    tag: Ground
    layer: 3
    transform: {position: [1.5, -2, 0.25], rotation: [10, 20, 30], scale: [1, 2, 3]}
    components:
      - class: Crane
        loaded: true
        level: -7
        speed: 0.1
        precise: 0.30000000000000004
        label: "a \"quoted\" text: with # and\na new line, and \t a tab, é"
        offset: [1e-7, 3, -0]
        tint: "#336699cc"
        mode: Lower
        modes: [Lift, Idle]
        counts: [1, -2, 2147483647]
        sound: horn
        sounds: [click, ""]
        hook: Arm/Hook
        pivot: Arm
        partner: /Other:Crane
        stops: [., /Other, Arm/Hook]
      - class: Hook
        enabled: false
        crane: .
        next: Arm/Hook:LongHook
      - class: Marker
        id: 42
    children:
      - name: Arm
        active: false
        transform: {rotation: [0, 0, 350]}
        children:
          - name: Hook
            components:
              - class: LongHook
                length: 0
  - name: Other
    components:
      - class: Crane
        label: "null"
        hook: /Level 1
  - name: "~"
    components:
      - class: LevelSelection
        panel: /Level 1/Arm
      - class: Button
        onClick:
          - {target: "/~", call: LevelSelection.btnSelectLevel, arg: -4}
          - {target: "/~", call: LevelSelection.btnClose}
      - class: Button
        onClick: []
)";

std::string written(const Scene& scene) {
    std::ostringstream out;
    writeScene(scene, out);
    return out.str();
}

// The path of a reference's target, and its class for a component: read from the objects, not
// through the scene printer, so that a printer that loses something can't hide it on both sides.
std::string target(FieldKind kind, const void* value) {
    // Valid only for the reference kinds and for a binding's target, which are what the calls in
    // expectSameValue pass in.
    const RefBase& ref = *static_cast<const RefBase*>(value);
    void* raw = ref.raw();
    if (!raw) return "(empty)";
    // A void pointer must be cast back to the type it was made from: only a component reference is
    // read as a Component, while object and transform references are both read as the Object
    // itself.
    if (kind != FieldKind::ComponentRef) return static_cast<Object*>(raw)->path();
    const auto* c = static_cast<Component*>(raw);
    // The class tells apart different components of one object, which share its path.
    return c->object().path() + ":" + c->type().name;
}

// kind is passed beside f because a list calls this again with f.elementKind: f then still
// describes the list, while a and b point at single elements.
void expectSameValue(const FieldInfo& f, FieldKind kind, const void* a, const void* b) {
    switch (kind) {
    case FieldKind::Bool: EXPECT_EQ(*static_cast<const bool*>(a), *static_cast<const bool*>(b)); break;
    case FieldKind::Int:
    case FieldKind::Enum: EXPECT_EQ(*static_cast<const int*>(a), *static_cast<const int*>(b)); break;
    // Numbers exactly: a printer that rounds them would show here.
    case FieldKind::Float: EXPECT_EQ(*static_cast<const float*>(a), *static_cast<const float*>(b)); break;
    case FieldKind::Double: EXPECT_EQ(*static_cast<const double*>(a), *static_cast<const double*>(b)); break;
    case FieldKind::String: EXPECT_EQ(*static_cast<const std::string*>(a), *static_cast<const std::string*>(b)); break;
    // glm's == takes each component exactly, with no tolerance, though -0 and 0 count as equal.
    case FieldKind::Vec3: EXPECT_EQ(*static_cast<const glm::vec3*>(a), *static_cast<const glm::vec3*>(b)); break;
    case FieldKind::Color: EXPECT_EQ(*static_cast<const Color*>(a), *static_cast<const Color*>(b)); break;
    case FieldKind::ObjectRef:
    case FieldKind::TransformRef:
    case FieldKind::ComponentRef: EXPECT_EQ(target(kind, a), target(kind, b)); break;
    case FieldKind::Binding: {
        const auto& ba = *static_cast<const MethodBinding*>(a);
        const auto& bb = *static_cast<const MethodBinding*>(b);
        // The target is a reference inside the binding, so it is compared as a path; its pointer
        // would differ between the two scenes even when both are right.
        EXPECT_EQ(target(FieldKind::ObjectRef, &ba.target), target(FieldKind::ObjectRef, &bb.target));
        EXPECT_EQ(ba.className, bb.className);
        EXPECT_EQ(ba.method, bb.method);
        EXPECT_EQ(ba.argument, bb.argument);
        break;
    }
    // A module's own kind (an asset by name) is known only through its codec.
    case FieldKind::Custom: EXPECT_EQ(f.codec->print(a), f.codec->print(b)); break;
    case FieldKind::List: {
        // The list functions are handed a pointer without const, for reading only.
        void* la = const_cast<void*>(a);
        void* lb = const_cast<void*>(b);
        // Stops before the loop when the sizes differ, since the index runs over the first list
        // and would pass the end of a shorter second one. ASSERT leaves only this call, so the
        // caller goes on with the next field.
        ASSERT_EQ(f.listSize(la), f.listSize(lb));
        for (std::size_t i = 0; i < f.listSize(la); ++i) expectSameValue(f, f.elementKind, f.listElement(la, i), f.listElement(lb, i));
        break;
    }
    }
}

// Each level adds its path to the trace, so a failure deep in the tree shows the whole chain of
// objects above it. The sizes are asserted before each loop because both sides are read with the
// same index.
void expectSameObject(const Object& a, const Object& b) {
    SCOPED_TRACE(a.path());
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.tag, b.tag);
    EXPECT_EQ(a.layer, b.layer);
    EXPECT_EQ(a.activeSelf(), b.activeSelf());
    EXPECT_EQ(a.transform().localPosition(), b.transform().localPosition());
    EXPECT_EQ(a.transform().localScale(), b.transform().localScale());
    const glm::quat qa = a.transform().localRotation(), qb = b.transform().localRotation();
    // Rotations go through three angles in the text, so they get a tolerance. q and -q are the
    // same rotation, hence abs. For unit quaternions the dot product is the cosine of half the
    // angle between them, so 1e-6 allows about 0.16 degrees.
    EXPECT_NEAR(std::abs(glm::dot(qa, qb)), 1.0f, 1e-6f);
    ASSERT_EQ(a.components().size(), b.components().size());
    for (std::size_t i = 0; i < a.components().size(); ++i) {
        Component& ca = *a.components()[i];
        Component& cb = *b.components()[i];
        // Must hold before the fields are read: the loop below takes the fields of ca's type and
        // applies them to cb as well. Comparing addresses works because both loads share one type
        // record per class.
        ASSERT_EQ(&ca.type(), &cb.type());
        if (auto* ba = dynamic_cast<Behaviour*>(&ca)) {
            // cb has the same type as ca by now, so its cast succeeds whenever the first one did.
            EXPECT_EQ(ba->enabled(), dynamic_cast<Behaviour*>(&cb)->enabled());
        }
        for (const FieldInfo* f : ca.type().allFields()) {
            SCOPED_TRACE(ca.type().name + "." + f->name);
            // in() gives the field's place inside the component passed to it, so one FieldInfo
            // serves both sides.
            expectSameValue(*f, f->kind, f->in(ca), f->in(cb));
        }
    }
    ASSERT_EQ(a.childCount(), b.childCount());
    for (std::size_t i = 0; i < a.childCount(); ++i) expectSameObject(a.child(i), b.child(i));
}

// The rich scene holds values that loose printing would lose: 0.30000000000000004 needs all 17
// digits to stay apart from 0.3, and a label null or an object named ~ would read as YAML's null
// without quotes. The written text is not compared with the hand-written one, only the objects
// are.
TEST(RoundTrip, WritingAndLoadingAgainKeepsEveryObjectAndField) {
    const SceneLoad first = loadText(kRichScene);
    ASSERT_NE(first.scene, nullptr) << first.report();
    const std::string text = written(*first.scene);
    const SceneLoad second = loadText(text);
    ASSERT_NE(second.scene, nullptr) << second.report() << "\n" << text;
    ASSERT_EQ(first.scene->roots().size(), second.scene->roots().size());
    for (std::size_t i = 0; i < first.scene->roots().size(); ++i) expectSameObject(*first.scene->roots()[i], *second.scene->roots()[i]);
    // The bound calls still reach their behaviour.
    auto* button = second.scene->roots()[2]->getComponent<Button>();
    ASSERT_NE(button, nullptr);
    button->click();
    // The object ~ has two Buttons, one of them with an empty list, so -4 can arrive only through
    // the calls of the other, with the argument kept across the writing.
    EXPECT_EQ(second.scene->roots()[2]->getComponent<LevelSelection>()->selected, -4);
}

// speed 2.5 and label crane equal the defaults, so they vanish from the output although the file
// gave them. The relative hook comes back as the full path /Site, and counts comes before hook, so
// the order is not the file's.
TEST(RoundTrip, WritesOnlyWhatDiffersFromDefaultsAndKeepsItsOwnOutput) {
    const SceneLoad first = loadText(R"(objects:
  - name: Site
    transform: {rotation: [0, 90, 0]}
    components:
      - class: Crane
        hook: .
        speed: 2.5
        label: crane
        counts: [3]
)");
    ASSERT_NE(first.scene, nullptr) << first.report();
    const std::string text = written(*first.scene);
    EXPECT_EQ(text, "objects:\n"
                    "  - name: Site\n"
                    "    transform: {rotation: [0, 90, 0]}\n"
                    "    components:\n"
                    "      - class: Crane\n"
                    "        counts: [3]\n"
                    "        hook: /Site\n");
    const SceneLoad second = loadText(text);
    ASSERT_NE(second.scene, nullptr) << second.report();
    // Written output is a fixed point: loading and writing it once more changes nothing, so saving
    // an untouched scene gives no differences.
    EXPECT_EQ(written(*second.scene), text);
}

TEST(RoundTrip, TextsArePlainOnlyWhenTheyReadBackTheSame) {
    struct Case {
        std::string text;
        std::string yaml;
    };
    // The first row stays plain, the rest need quotes: null and ~ would read as null, and # would
    // start a comment. The expected texts carry two layers of escapes: for the bell the YAML holds
    // a backslash, x07 in plain characters, not the control byte itself.
    const std::vector<Case> cases = {
        {"Crane", "Crane"}, {"Level 1", "Level 1"}, {"../Arm/Hook", "../Arm/Hook"}, {"3.5", "3.5"},
        {"", "\"\""}, {"null", "\"null\""}, {"~", "\"~\""}, {" padded", "\" padded\""},
        {"a: b", "\"a: b\""}, {"/A:Crane", "\"/A:Crane\""}, {"# note", "\"# note\""}, {"-1", "\"-1\""},
        {"say \"hi\"\n", "\"say \\\"hi\\\"\\n\""}, {std::string("bell\x07", 5), "\"bell\\x07\""}, {"é", "\"é\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(yamlText(c.text), c.yaml);
        // The empty text is checked for its quoted form only; the load puts x in its place, and
        // the last expectation allows for that.
        const SceneLoad load = loadText("objects:\n  - name: X\n    tag: " + yamlText(c.text.empty() ? "x" : c.text) + "\n");
        ASSERT_NE(load.scene, nullptr) << load.report();
        EXPECT_EQ(load.scene->roots()[0]->tag, c.text.empty() ? "x" : c.text);
    }
}

// A template is a single object at the top level, with no objects list around it. The hook given
// as Arm is written as /Crane/Arm, so a template's full paths begin with the name of its own root.
TEST(RoundTrip, TemplatesWriteAsOneObjectWithPathsFromTheirRoot) {
    TemplateLibrary templates;
    templates.addText("Crane", "name: Crane\ncomponents:\n  - class: Crane\n    hook: Arm\nchildren:\n  - name: Arm\n", "templates/Crane.yaml");
    const Object* prototype = templates.prototype("Crane");
    ASSERT_NE(prototype, nullptr);
    std::ostringstream out;
    writeTemplate(*prototype, out);
    EXPECT_EQ(out.str(), "name: Crane\ncomponents:\n  - class: Crane\n    hook: /Crane/Arm\nchildren:\n  - name: Arm\n");
    TemplateLibrary again;
    again.addText("Crane", out.str(), "templates/Crane.yaml");
    ASSERT_NE(again.prototype("Crane"), nullptr);
    // Both sides ask for the prototype anew, so this also needs prototype() to give the same
    // object each time; a fresh copy per call would make the pointers differ.
    EXPECT_EQ(again.prototype("Crane")->getComponent<Crane>()->hook.get(), again.prototype("Crane")->findChild("Arm"));
}

} // namespace
} // namespace sw::test
