// Clip files: what they hold, and the errors a level author gets for a wrong one.
#include <gtest/gtest.h>

#include "platform/anim/clip_file.h"
#include "platform/core/component.h"

namespace sw::test {
namespace {

// Feeds clip texts to the parser and checks either the clip that comes out or the errors that
// replace it. The text is read as YAML, wrapped in a reader that collects errors, and turned into
// a clip, and a text with errors gives a null clip. Lamp offers a float and an int field, because
// a curve names a field by class and the parser looks it up in the registered types.
class Lamp : public Behaviour {
    SW_TYPE(Lamp, Behaviour)
public:
    float brightness = 0;
    int mode = 0;
};
// Registering mode as well keeps two errors apart: a field that exists but is not a float, and a
// field that does not exist.
SW_REGISTER(Lamp) { type.field("brightness", &Lamp::brightness).field("mode", &Lamp::mode); }

struct Parsed {
    std::shared_ptr<AnimationClip> clip;
    std::string errors;
};

Parsed parse(std::string_view text) {
    const YamlDocument doc = readYaml(text, "Test.yaml");
    AssetReader reader(doc);
    Parsed p;
    p.clip = parseClip(reader, "Test", "Test.yaml");
    // The report is taken after parsing, since parsing is what adds the clip's errors to the
    // reader.
    p.errors = reader.report();
    return p;
}

TEST(ClipFile, ReadsCurvesEventsAndLength) {
    const Parsed p = parse(R"(
curves:
  - path: Arm/Hook
    property: position
    keys: [[0, 0, 0, 0], [1.5, 0, 2, 0]]
  - property: Lamp.brightness
    keys: [[0, 0], [2, 1]]
  - path: Light
    property: active
    keys: [[0, false], [1, true]]
events:
  - {time: 1.5, method: hookUp, argument: 3}
  - {time: 0.25, method: start}
)");
    ASSERT_TRUE(p.clip) << p.errors;
    const AnimationClip& c = *p.clip;
    ASSERT_EQ(c.curves.size(), 3u);
    EXPECT_EQ(c.curves[0].path, "Arm/Hook");
    EXPECT_EQ(c.curves[0].property, ClipProperty::Position);
    // A curve without a path animates the object that the clip plays on.
    EXPECT_EQ(c.curves[1].path, "");
    EXPECT_EQ(c.curves[1].property, ClipProperty::Field);
    EXPECT_EQ(c.curves[1].className, "Lamp");
    EXPECT_EQ(c.curves[1].fieldName, "brightness");
    EXPECT_EQ(c.curves[2].property, ClipProperty::Active);
    // The last key of the brightness curve, at 2, outlasts the event at 1.5.
    EXPECT_EQ(c.length, 2.0f) << "the last key or event";
    ASSERT_EQ(c.events.size(), 2u);
    EXPECT_EQ(c.events[0].method, "start") << "events in time order";
    EXPECT_EQ(c.events[1].argument, 3);
    EXPECT_EQ(c.events[1].line, 12);

    // A written length may exceed the last key, here at 0, and then it stands. One that ends too
    // early is an error, as a case further down shows.
    EXPECT_EQ(parse("length: 3\ncurves: [{property: scale, keys: [[0, 1, 1, 1]]}]").clip->length, 3.0f);
}

TEST(ClipFile, SamplesBetweenKeysAndHoldsTheActiveFlag) {
    const Parsed p = parse(R"(
curves:
  - {property: position, keys: [[1, 0, 0, 0], [2, 4, 2, 0], [4, 0, 0, 0]]}
  - {property: active, keys: [[0, false], [1, true]]}
)");
    ASSERT_TRUE(p.clip) << p.errors;
    const ClipCurve& move = p.clip->curves[0];
    EXPECT_EQ(move.sample(0), glm::vec3(0)) << "before the first key";
    // Halfway from (0, 0, 0) at 1 to (4, 2, 0) at 2. Time 3 gives the same point, since it is
    // halfway back to zero between the keys at 2 and 4.
    EXPECT_EQ(move.sample(1.5f), glm::vec3(2, 1, 0));
    EXPECT_EQ(move.sample(3), glm::vec3(2, 1, 0));
    EXPECT_EQ(move.sample(9), glm::vec3(0)) << "after the last key";
    const ClipCurve& shown = p.clip->curves[1];
    // The flag is kept in x as 0 or 1 and is not blended: just before the key at 1 it is still
    // fully off.
    EXPECT_EQ(shown.sample(0.99f).x, 0.0f);
    EXPECT_EQ(shown.sample(1).x, 1.0f);
}

TEST(ClipFile, ErrorsNameTheFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Lines and columns count from 1 and point at the offending value: in the second case "curves:
    // [{property: " fills 20 columns, so colour is at 21. A missing key has no place of its own,
    // so its error points at the start of the mapping that lacks it.
    const Case cases[] = {
        {"lenght: 2", "Test.yaml:1:1: unknown key \"lenght\" (known here: length, curves, events)"},
        {"curves: [{property: colour, keys: [[0, 1]]}]",
         "Test.yaml:1:21: unknown property \"colour\" (position, rotation, scale, active or Class.field)"},
        {"curves: [{property: position, keys: [[0, 1, 2]]}]", "Test.yaml:1:38: a key is [time, x, y, z], not a list"},
        {"curves: [{property: active, keys: [[0, 1]]}]", "Test.yaml:1:40: an active key's value is true or false, not \"1\""},
        {"curves:\n  - property: scale\n    keys: [[1, 1, 1, 1], [1, 2, 2, 2]]",
         "Test.yaml:3:26: keys go forward in time: 1 follows 1"},
        {"curves: [{property: scale, keys: []}]", "Test.yaml:1:34: a curve has at least one key"},
        {"curves: [{path: /Arm, property: scale, keys: [[0, 1, 1, 1]]}]",
         "Test.yaml:1:17: a curve's path goes from the animated object down, as Arm/Hook"},
        {"curves: [{property: Lamp.mode, keys: [[0, 1]]}]", "Test.yaml:1:21: Lamp.mode is not a float field"},
        {"curves: [{property: Lamp.colour, keys: [[0, 1]]}]", "Test.yaml:1:21: Lamp has no field colour"},
        {"curves: [{property: Lantern.brightness, keys: [[0, 1]]}]", "Test.yaml:1:21: there is no component class Lantern"},
        {"curves: [{keys: [[0, 1]]}]", "Test.yaml:1:10: \"property\" is missing"},
        {"events: [{time: -1, method: go}]", "Test.yaml:1:17: an event's time is not negative"},
        {"events: [{time: 1, method: go, argument: 1.5}]", "Test.yaml:1:42: an event's argument is a whole number, not \"1.5\""},
        {"events: [{time: 1}]", "Test.yaml:1:10: \"method\" is missing"},
        {"length: 1\nevents: [{time: 2, method: go}]", "Test.yaml:1:9: the length 1 ends before the last key or event, at 2"},
        {"curves: &c [{property: scale, keys: [[0, 1, 1, 1]]}]", "Test.yaml:1:9: anchors and aliases"},
        {"- 1", "Test.yaml:1:1: a clip file is a mapping of keys and values, not a list"},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.text);
        EXPECT_FALSE(p.clip) << c.text;
        // Looks for the expected text anywhere in the report, so a case may give just the start of
        // a message.
        EXPECT_NE(p.errors.find(c.error), std::string::npos) << c.text << "\n gave: " << p.errors;
    }
}

TEST(ClipFile, ReportsEveryErrorAtOnce) {
    const Parsed p = parse("curves: [{property: colour, keys: [[0, 1]]}]\nevents: [{time: x, method: go}]\nspeed: 2");
    EXPECT_FALSE(p.clip);
    // Three mistakes, in a curve, an event and a top-level key, make three lines with two breaks
    // between them. Parsing therefore goes on after the first error.
    EXPECT_EQ(std::count(p.errors.begin(), p.errors.end(), '\n'), 2) << p.errors;
}

} // namespace
} // namespace sw::test
