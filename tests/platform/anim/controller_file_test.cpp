// Animator files: states, parameters and transitions, clips found by name, and the errors.
#include <gtest/gtest.h>

#include <map>

#include "platform/anim/animation_assets.h"
#include "platform/anim/animator_controller.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// The outcome of one parse. The controller is null when the text was refused, so the report is
// kept beside it for the test to print or search.
struct Parsed {
    std::shared_ptr<AnimatorController> controller;
    std::string errors;
};

// Runs a text through the same steps as an animator file, but from memory. The name Crane.yaml is
// only a label here: it is what the expected errors begin with.
Parsed parse(std::string_view text) {
    const auto idle = std::make_shared<AnimationClip>();
    // The only clip known is Idle. For another name the lookup returns null and puts its reason in
    // `why`, which the parser adds after "was not loaded:", as the case with the clip Run checks.
    const ClipLookup clips = [&](const std::string& name, std::string& why) -> std::shared_ptr<const AnimationClip> {
        if (name == "Idle") return idle;
        why = "no such clip here";
        return nullptr;
    };
    const YamlDocument doc = readYaml(text, "Crane.yaml");
    AssetReader reader(doc);
    Parsed p;
    p.controller = parseController(reader, "Crane", "Crane.yaml", clips);
    // The reader gathers errors while parseController runs, so the report has to be taken after
    // it.
    p.errors = reader.report();
    return p;
}

TEST(ControllerFile, ReadsParametersStatesAndTransitions) {
    const Parsed p = parse(R"(
parameters: {First1: false, talk: true}
default: Talk
states:
  - {name: Idle, clip: Idle, loop: true}
  - {name: Talk}
transitions:
  - {from: Idle, to: Talk, when: {talk: true, First1: false}, blend: 0.25}
  - {from: any, to: Idle, atEnd: true}
)");
    ASSERT_TRUE(p.controller) << p.errors;
    const AnimatorController& c = *p.controller;
    // Names and starting values are parallel lists in file order: First1 is 0 and starts false,
    // talk is 1 and starts true. Conditions refer to parameters by these indices.
    EXPECT_EQ(c.parameters, (std::vector<std::string>{"First1", "talk"}));
    EXPECT_EQ(c.initialValues, (std::vector<bool>{false, true}));
    ASSERT_EQ(c.states.size(), 2u);
    EXPECT_TRUE(c.states[0].clip);
    EXPECT_TRUE(c.states[0].loop);
    // A state may go without a clip; that is not an error.
    EXPECT_FALSE(c.states[1].clip);
    // The default is stored as an index, so Talk, the second state, becomes 1.
    EXPECT_EQ(c.defaultState, 1u);
    ASSERT_EQ(c.transitions.size(), 2u);
    const ControllerTransition& t = c.transitions[0];
    EXPECT_EQ(t.from, 0u);
    EXPECT_EQ(t.to, 1u);
    ASSERT_EQ(t.when.size(), 2u);
    // Conditions keep the order of the `when` map, not that of the parameters. There talk comes
    // first, so when[0] holds talk's parameter index, 1.
    EXPECT_EQ(t.when[0].parameter, 1u);
    EXPECT_TRUE(t.when[0].value);
    EXPECT_EQ(t.blend, 0.25f);
    // "any" becomes a marker value instead of a state index, which is why a state may not take
    // that name (see the Errors cases).
    EXPECT_EQ(c.transitions[1].from, ControllerTransition::kAnyState);
    EXPECT_TRUE(c.transitions[1].atEnd);
    EXPECT_EQ(parse("states: [{name: A}, {name: B}]").controller->defaultState, 0u) << "the first state by default";
}

// Each text holds one mistake, paired with the message it must give. Lines and columns count from
// 1 and point at the offending piece: in the duplicate case the second A stands in column 28. An
// unknown key is reported at the key, and a transition without a condition at its opening brace.
TEST(ControllerFile, Errors) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"parameters: {}", "Crane.yaml:1:1: \"states\" is missing"},
        {"states: []", "Crane.yaml:1:9: an animator has at least one state"},
        {"states: [{name: A}, {name: A}]", "Crane.yaml:1:28: there are two states named A"},
        {"states: [{name: any}]", "Crane.yaml:1:17: \"any\" names every state in transitions"},
        {"states: [{name: A, clip: Run}]", "Crane.yaml:1:26: the clip Run was not loaded: no such clip here"},
        {"states: [{name: A}]\ndefault: B", "Crane.yaml:2:10: there is no state named B"},
        {"states: [{name: A}]\ntransitions: [{from: A, to: C, atEnd: true}]", "Crane.yaml:2:29: there is no state named C"},
        {"parameters: {go: false}\nstates: [{name: A}]\ntransitions: [{from: A, to: A, when: {og: true}}]",
         "Crane.yaml:3:39: there is no parameter named og"},
        {"parameters: {go: no}\nstates: [{name: A}]", "Crane.yaml:1:18: a parameter's starting value is true or false, not \"no\""},
        {"states: [{name: A}]\ntransitions: [{from: A, to: A}]", "Crane.yaml:2:15: a transition needs a condition: when, atEnd or both"},
        {"states: [{name: A}]\ntransitions: [{from: A, to: A, atEnd: true, blend: -1}]",
         "Crane.yaml:2:52: blend is a time in seconds, not negative"},
        {"states: [{name: A, speed: 2}]", "Crane.yaml:1:20: unknown key \"speed\" (known here: name, clip, loop)"},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.text);
        EXPECT_FALSE(p.controller) << c.text;
        // A search, not a comparison, so the report may hold other text around the expected
        // message.
        EXPECT_NE(p.errors.find(c.error), std::string::npos) << c.text << "\n gave: " << p.errors;
    }
}

// Points the one shared AnimationAssets at the test data before each test body, so names resolve
// to files there.
class ControllerAssets : public EngineTest {
protected:
    ControllerAssets() { AnimationAssets::get().setRoot(SW_ANIM_TEST_DATA); }
};

TEST_F(ControllerAssets, AreReadOnceAndShared) {
    std::string error;
    auto a = AnimationAssets::get().controller("Crane", error);
    ASSERT_TRUE(a) << error;
    // Compares pointers: the second request has to return the same object, not an equal copy.
    EXPECT_EQ(a, AnimationAssets::get().controller("Crane", error));
    EXPECT_EQ(a->states[1].clip, AnimationAssets::get().clip("CraneIdle", error)) << "states share the clips";
}

TEST_F(ControllerAssets, ErrorsOfAClipInsideAControllerNameBothFiles) {
    std::string error;
    EXPECT_FALSE(AnimationAssets::get().controller("Broken", error));
    const std::string dir = SW_ANIM_TEST_DATA;
    EXPECT_NE(error.find(dir + "/animators/Broken.yaml:4:24: the clip BadKeys was not loaded: " + dir +
                         "/animations/BadKeys.yaml:4:26: keys go forward in time: 0.5 follows 1"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find(dir + "/animators/Broken.yaml:6:35: there is no parameter named Strat"), std::string::npos) << error;
}

TEST_F(ControllerAssets, NamesAreFileNamesInTheAssetFolders) {
    std::string error;
    // The slash is outside the allowed characters, so the name is refused with a message about the
    // name itself. Nowhere is well formed and fails later, when its file is read.
    EXPECT_FALSE(AnimationAssets::get().controller("../animations/CraneIdle", error));
    EXPECT_EQ(error, "\"../animations/CraneIdle\" is not an animator name (letters, digits, _ - .)");
    EXPECT_FALSE(AnimationAssets::get().clip("Nowhere", error));
    EXPECT_NE(error.find("animations/Nowhere.yaml: cannot read the file"), std::string::npos) << error;
}

TEST_F(ControllerAssets, SceneFieldsNameThemThroughTheirCodecs) {
    const CustomFieldCodec& codec = animatorControllerCodec();
    EXPECT_EQ(codec.kindName, "animator");
    AnimatorControllerRef ref;
    std::string error;
    ASSERT_TRUE(codec.parse(&ref, "Crane", error)) << error;
    EXPECT_TRUE(ref);
    EXPECT_EQ(codec.print(&ref), "Crane");
    // These steps build on each other: the field still holds Crane from the parse above, which is
    // what shows that a failed parse left it alone.
    EXPECT_FALSE(codec.parse(&ref, "Broken", error));
    EXPECT_TRUE(ref) << "a failed read leaves the field as it was";
    ASSERT_TRUE(codec.parse(&ref, "", error));
    EXPECT_FALSE(ref) << "an empty name is no controller";

    EXPECT_EQ(animationClipCodec().kindName, "animation");
    AnimationClipRef clip;
    ASSERT_TRUE(animationClipCodec().parse(&clip, "FadInOutScreen", error)) << error;
    EXPECT_EQ(animationClipCodec().print(&clip), "FadInOutScreen");
}

} // namespace
} // namespace sw::test
