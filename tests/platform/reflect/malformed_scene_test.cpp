// Malformed scene files and the exact messages a level author reads: every error of a file is
// listed with its place, and a file with any error gives no scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "support.h"
#include "test_classes.h"

namespace sw::test {
namespace {

// One file and everything that must be said about it. Places count lines and columns from 1 and
// point at the part that is wrong. In "unknown class", the fourth line has 6 spaces and then "-
// class: ", 15 characters in all, so Crain is at 4:16. For an unknown or repeated key the place is
// the key itself, as in 5:9 for `lenght`; for something left out it is the item that lacks it, as
// in 4:9 for a Crane without a hook.
struct Malformed {
    // Shown when a comparison fails; it has no part in the result, so it can be reworded freely.
    const char* what;
    // A raw string has to start with `objects:` right after its opening bracket. A line break
    // there would move every expected place down by one. The same holds for a line added in the
    // middle of a case: the places below it change too. The text ends at the first zero byte, so a
    // case cannot contain one.
    const char* text;
    // The complete list, in the order of the file from top to bottom. It is compared as a whole,
    // so a message too many, one missing or two swapped fail the case. Positions in brackets count
    // from 0 and include the items that are right: in "bad bindings" the first call is correct and
    // gives nothing, so the first message is for `Button.onClick[1]`.
    std::vector<std::string> errors;
};

// Each case's file, as a level author would write it; errors are "scenes/Test.yaml:LINE:COLUMN: ...".
const std::vector<Malformed>& malformedCases() {
    // Built on the first call and kept. A Crane must have a hook, so cases about something else
    // give it `hook: .`, its own object; without that each would also report a missing required
    // reference. Some values are there to be accepted: `+3` in "bad numbers" gives no message,
    // while its neighbour 99999999999 is out of range. The two cases of duplicate names expect the
    // same wording, once with few siblings and once with eight children and eight roots, so both
    // ways of looking up a name must agree. In "not UTF-8" a broken sequence is reported once, at
    // its first byte, and not for each byte.
    static const std::vector<Malformed> cases = {
        {"unknown class", R"(objects:
  - name: Crane
    components:
      - class: Crain
)",
         {"scenes/Test.yaml:4:16: /Crane: unknown class Crain"}},
        {"abstract class", R"(objects:
  - name: Crane
    components:
      - class: Gadget
)",
         {"scenes/Test.yaml:4:16: /Crane: Gadget cannot be placed on an object (it is abstract)"}},
        {"unknown field", R"(objects:
  - name: Hook
    components:
      - class: Hook
        lenght: 4
)",
         {"scenes/Test.yaml:5:9: /Hook: Hook.lenght: unknown field (Hook has length, crane, next)"}},
        {"wrong type", R"(objects:
  - name: Crane
    components:
      - class: Crane
        hook: .
        label: [a, b]
        offset: 3
        tint: {r: 1}
        counts: 4
        sound: [click]
        sounds: [[{a: 1}]]
)",
         {"scenes/Test.yaml:6:16: /Crane: Crane.label: expected a text, found a list",
          "scenes/Test.yaml:7:17: /Crane: Crane.offset: expected three numbers [x, y, z], found \"3\"",
          "scenes/Test.yaml:8:15: /Crane: Crane.tint: expected a colour [r, g, b], [r, g, b, a] or \"#rrggbb\", found a mapping",
          "scenes/Test.yaml:9:17: /Crane: Crane.counts: expected a list, found \"4\"",
          // A module's kind sees a flow list as its text, so "[click]" is no sound's name.
          "scenes/Test.yaml:10:16: /Crane: Crane.sound: no sound named \"[click]\"",
          "scenes/Test.yaml:11:18: /Crane: Crane.sounds[0]: expected a sound, found a list holding a mapping"}},
        {"bad numbers", R"(objects:
  - name: Crane
    layer: x
    transform: {position: [1, 2], scale: [1, one, 1]}
    components:
      - class: Crane
        hook: .
        level: 2.5
        speed: 1,5
        precise: nan
        counts: [1, 99999999999, +3]
        offset: [0, 1e39, 0]
        loaded: yes
)",
         {"scenes/Test.yaml:3:12: /Crane: layer: bad number \"x\"",
          "scenes/Test.yaml:4:27: /Crane: transform.position: expected three numbers [x, y, z], found a list of 2",
          "scenes/Test.yaml:4:46: /Crane: transform.scale: bad number \"one\"",
          "scenes/Test.yaml:8:16: /Crane: Crane.level: bad number \"2.5\" (expected a whole number)",
          "scenes/Test.yaml:9:16: /Crane: Crane.speed: bad number \"1,5\"",
          "scenes/Test.yaml:10:18: /Crane: Crane.precise: bad number \"nan\"",
          "scenes/Test.yaml:11:21: /Crane: Crane.counts[1]: bad number \"99999999999\" (out of range)",
          "scenes/Test.yaml:12:21: /Crane: Crane.offset: bad number \"1e39\" (out of range)",
          "scenes/Test.yaml:13:17: /Crane: Crane.loaded: expected true or false, found \"yes\""}},
        {"unknown enumeration value", R"(objects:
  - name: Crane
    components:
      - class: Crane
        hook: .
        mode: Hoist
        modes: [Lift, 3]
)",
         {"scenes/Test.yaml:6:15: /Crane: Crane.mode: unknown value \"Hoist\" (one of Idle, Lift, Lower, or 0 to 2)",
          "scenes/Test.yaml:7:23: /Crane: Crane.modes[1]: unknown value \"3\" (one of Idle, Lift, Lower, or 0 to 2)"}},
        {"unknown asset", R"(objects:
  - name: Crane
    components:
      - class: Crane
        hook: .
        sound: klaxon
)",
         {"scenes/Test.yaml:6:16: /Crane: Crane.sound: no sound named \"klaxon\""}},
        {"dangling paths", R"(objects:
  - name: Canvas
    children:
      - name: pnMain
        components:
          - class: Crane
            hook: ../Help
            stops: [/Canvas/pnMain, /Menu/Help, ../../Up]
)",
         {"scenes/Test.yaml:7:19: /Canvas/pnMain: Crane.hook: no object at ../Help (the nearest is /Canvas)",
          "scenes/Test.yaml:8:37: /Canvas/pnMain: Crane.stops[1]: no object at /Menu/Help (there is no root object Menu)",
          "scenes/Test.yaml:8:49: /Canvas/pnMain: Crane.stops[2]: no object at ../../Up (the nearest is /Canvas)"}},
        {"bad path", R"(objects:
  - name: Crane
    components:
      - class: Crane
        hook: Arm//Hook
)",
         {"scenes/Test.yaml:5:15: /Crane: Crane.hook: bad path \"Arm//Hook\""}},
        {"wrong component kind", R"(objects:
  - name: Crane
    components:
      - class: Crane
        hook: .
        partner: Hook
      - class: Hook
        crane: .:Hook
    children:
      - name: Hook
        components:
          - class: Hook
            crane: ..:Crain
      - name: Other
        components:
          - class: Hook
            crane: /Crane/Hook:Crane
)",
         {"scenes/Test.yaml:6:18: /Crane: Crane.partner: no Crane on /Crane/Hook (it has Hook)",
          "scenes/Test.yaml:8:16: /Crane: Hook.crane: wrong component kind: Hook is not a Crane",
          "scenes/Test.yaml:13:20: /Crane/Hook: Hook.crane: unknown class Crain",
          "scenes/Test.yaml:17:20: /Crane/Other: Hook.crane: no Crane on /Crane/Hook (it has Hook)"}},
        {"a list shorter than it must be", R"(objects:
  - name: Short
    components:
      - class: Briefings
        texts: [one, two]
  - name: Empty
    components:
      - class: Briefings
        texts: ~
  - name: Left out
    components:
      - class: Briefings
)",
         {"scenes/Test.yaml:5:16: /Short: Briefings.texts: needs at least 3 items, found 2",
          "scenes/Test.yaml:9:16: /Empty: Briefings.texts: needs at least 3 items, found none",
          "scenes/Test.yaml:12:9: /Left out: Briefings.texts: needs at least 3 items, found none"}},
        {"a class named on an object reference", R"(objects:
  - name: Crane
    components:
      - class: Crane
        hook: .:Crane
)",
         {"scenes/Test.yaml:5:15: /Crane: Crane.hook: \".:Crane\" names a component, but this is a reference to an object: remove :Crane"}},
        {"missing required reference", R"(objects:
  - name: Crane
    components:
      - class: Crane
        label: no hook
      - class: Crane
        hook: ~
        stops: [., ~]
      - class: LevelSelection
        panel: ""
)",
         {"scenes/Test.yaml:4:9: /Crane: Crane.hook: missing required reference",
          "scenes/Test.yaml:7:15: /Crane: Crane.hook: missing required reference",
          "scenes/Test.yaml:8:20: /Crane: Crane.stops[1]: missing required reference",
          "scenes/Test.yaml:10:16: /Crane: LevelSelection.panel: missing required reference"}},
        {"duplicate sibling names where a path needs them", R"(objects:
  - name: Crane
    children:
      - name: Hook
      - name: Hook
    components:
      - class: Crane
        hook: Hook
  - name: Crane
  - name: Truck
    components:
      - class: Crane
        hook: /Crane
)",
         {"scenes/Test.yaml:8:15: /Crane: Crane.hook: path Hook is ambiguous: /Crane has two children named Hook",
          "scenes/Test.yaml:13:15: /Truck: Crane.hook: path /Crane is ambiguous: there are two root objects named Crane"}},
        {"duplicate sibling names among many, where lookups go by an index", R"(objects:
  - name: Crane
    children: [{name: A}, {name: B}, {name: C}, {name: D}, {name: E}, {name: F}, {name: Hook}, {name: Hook}]
    components:
      - class: Crane
        hook: Hook
  - name: Crane
  - {name: R1}
  - {name: R2}
  - {name: R3}
  - {name: R4}
  - {name: R5}
  - name: Truck
    components:
      - class: Crane
        hook: /Crane
)",
         {"scenes/Test.yaml:6:15: /Crane: Crane.hook: path Hook is ambiguous: /Crane has two children named Hook",
          "scenes/Test.yaml:16:15: /Truck: Crane.hook: path /Crane is ambiguous: there are two root objects named Crane"}},
        {"bad bindings", R"(objects:
  - name: Canvas
    components:
      - class: LevelSelection
        panel: .
    children:
      - name: Level1
        components:
          - class: Button
            onClick:
              - {target: /Canvas, call: LevelSelection.btnSelectLevel, arg: 1}
              - {target: /Canvas, call: LevelSelection.btnSelectLevel}
              - {target: /Canvas, call: LevelSelection.btnClose, arg: 2}
              - {target: /Canvas, call: LevelSelection.btnOpen}
              - {target: /Canvas, call: LevelSelector.btnClose}
              - {target: /Canvas, call: btnClose}
              - {target: ., call: LevelSelection.btnClose}
              - {target: /Canvas, call: LevelSelection.btnClose, when: now}
              - {call: LevelSelection.btnClose}
              - {target: /Canvas, call: LevelSelection.btnSelectLevel, arg: three}
              - /Canvas LevelSelection.btnClose
)",
         {"scenes/Test.yaml:12:41: /Canvas/Level1: Button.onClick[1]: LevelSelection.btnSelectLevel takes a whole number: add arg",
          "scenes/Test.yaml:13:71: /Canvas/Level1: Button.onClick[2]: LevelSelection.btnClose takes no argument: remove arg",
          "scenes/Test.yaml:14:41: /Canvas/Level1: Button.onClick[3]: LevelSelection has no method btnOpen (it has btnSelectLevel, btnClose)",
          "scenes/Test.yaml:15:41: /Canvas/Level1: Button.onClick[4]: unknown class LevelSelector",
          "scenes/Test.yaml:16:41: /Canvas/Level1: Button.onClick[5]: call must be Class.method, found \"btnClose\"",
          "scenes/Test.yaml:17:26: /Canvas/Level1: Button.onClick[6]: no LevelSelection on /Canvas/Level1 (it has Button)",
          "scenes/Test.yaml:18:66: /Canvas/Level1: Button.onClick[7]: unknown key \"when\" in a call (it takes target, call and arg)",
          "scenes/Test.yaml:19:17: /Canvas/Level1: Button.onClick[8]: a call needs a target: the path of the object to call",
          "scenes/Test.yaml:20:77: /Canvas/Level1: Button.onClick[9]: bad number \"three\"",
          "scenes/Test.yaml:21:17: /Canvas/Level1: Button.onClick[10]: expected a call {target: PATH, call: Class.method}, found \"/Canvas LevelSelection.btnClose\""}},
        {"object structure", R"(objects:
  - name: Crane
    colour: red
    active: maybe
    tag: [a]
    transform: {position: [0, 0, 0], turn: [0, 90, 0]}
    components:
      - Crane
      - speed: 2
      - class: Marker
        enabled: false
    children:
      - name: Arm/Hook
      - tag: Untitled
      - just a name
  - name: Other
    components: {class: Crane}
    children: Hook
)",
         {"scenes/Test.yaml:3:5: /Crane: unknown key \"colour\" (an object has name, tag, layer, active, transform, components, children, template)",
          "scenes/Test.yaml:4:13: /Crane: active: expected true or false, found \"maybe\"",
          "scenes/Test.yaml:5:10: /Crane: tag: expected a tag, found a list",
          "scenes/Test.yaml:6:38: /Crane: transform: unknown key \"turn\" (a transform has position, rotation, scale)",
          "scenes/Test.yaml:8:9: /Crane: expected a component (a mapping with class:), found \"Crane\"",
          "scenes/Test.yaml:9:9: /Crane: a component needs class: the name of its class",
          "scenes/Test.yaml:11:9: /Crane: Marker.enabled: Marker is not a behaviour: it has no enabled flag",
          "scenes/Test.yaml:13:15: /Crane: name: bad name \"Arm/Hook\" (a name has no / or :, and is not . or ..)",
          "scenes/Test.yaml:14:9: /Crane: an object needs a name",
          "scenes/Test.yaml:15:9: /Crane: expected an object (a mapping), found \"just a name\"",
          "scenes/Test.yaml:17:17: /Other: components: expected a list of components, found a mapping",
          "scenes/Test.yaml:18:15: /Other: children: expected a list of objects, found \"Hook\""}},
        {"file structure", "object:\n  - name: Crane\n",
         {"scenes/Test.yaml:1:1: unknown key \"object\" (a scene file has objects)",
          "scenes/Test.yaml:1:1: a scene file needs objects: its list of objects"}},
        {"not a mapping", "- name: Crane\n", {"scenes/Test.yaml:1:1: expected a mapping with objects:, found a list"}},
        {"empty file", "# nothing yet\n", {"scenes/Test.yaml:1:1: the file is empty: a scene file starts with objects:"}},
        {"objects not a list", "objects: Crane\n", {"scenes/Test.yaml:1:10: objects: expected a list of objects, found \"Crane\""}},
        {"reader and builder errors together", R"(objects:
  - name: Crane
    name: Again
    components:
      - class: Crane
        hook: &h .
)",
         {"scenes/Test.yaml:3:5: key \"name\" is repeated (first at line 2)",
          "scenes/Test.yaml:6:15: anchors and aliases (&name, *name) are not used in scene files; write each value where it is needed"}},
        {"a syntax error stops the file", "objects:\n  - name: [Crane\n    components: []\n",
         {"scenes/Test.yaml:3:15: YAML syntax: end of sequence flow not found"}},
        // Unclosed at the end of the file, a quote would swallow every object after it.
        {"an unclosed double quote", "objects:\n  - name: Crane\n    tag: \"Picked\n  - name: Hook\n  - name: Cable\n",
         {"scenes/Test.yaml:3:10: a double-quoted text starts here and is never closed (the rest of the file would be read as its text)"}},
        {"an unclosed single quote", "objects:\n  - name: Crane\n    tag: 'it''s\n",
         {"scenes/Test.yaml:3:10: a single-quoted text starts here and is never closed (the rest of the file would be read as its text)"}},
        {"not UTF-8", "objects:\n  - name: Gr\xfcn\n  - name: \xc0\xafslash\n    tag: \"\xed\xa0\x80\"\n  - name: cut\xe2\x82",
         {"scenes/Test.yaml:2:13: not UTF-8 (byte 0xFC): scene files are UTF-8 text",
          "scenes/Test.yaml:3:11: not UTF-8 (byte 0xC0): scene files are UTF-8 text",
          "scenes/Test.yaml:4:11: not UTF-8 (byte 0xED): scene files are UTF-8 text",
          "scenes/Test.yaml:5:14: not UTF-8 (byte 0xE2): scene files are UTF-8 text"}},
    };
    // A reference to the static list, so it stays valid after the call and nothing is copied.
    return cases;
}

// Most cases hold several mistakes at once, because one must not hide the next: in "object
// structure" twelve are found in one file, from an unknown key to children that are not a list.
// Reading stops early just where the rest cannot be understood, as after a YAML syntax error or a
// quote that is never closed; then a single message is expected. A repeated key or an anchor does
// not stop it, and both are listed together.
TEST(MalformedScenes, ListEveryErrorWithItsPlaceAndGiveNoScene) {
    // The cases share nothing, since each loads its own text. A failed expectation does not end
    // the loop, so one run shows every case that differs.
    for (const Malformed& c : malformedCases()) {
        const SceneLoad load = loadText(c.text);
        EXPECT_EQ(errorLines(load.errors), c.errors) << c.what;
        // One error is enough to withhold the scene, even where the other objects of the file are
        // sound. A caller can therefore test the pointer alone to know whether the file was good.
        EXPECT_EQ(load.scene, nullptr) << c.what;
    }
}

TEST(MalformedScenes, UTF8IsAcceptedInNamesAndTexts) {
    // The name mixes sequences of two, three and four bytes inside quotes, and the tag has one of
    // three bytes without quotes. A hex escape takes every hex digit that follows it, so the byte
    // \xbc may be followed by the letter n, but a letter from a to f there would become part of
    // the escape.
    const SceneLoad load = loadText("objects:\n  - name: \"Gr\xc3\xbcn \xe2\x82\xac \xf0\x9f\x9a\x9c\"\n    tag: \xe5\xb7\xa5\n");
    // Stops the test here when there is no scene, as the next line reads through the pointer. The
    // report is printed to tell why.
    ASSERT_NE(load.scene, nullptr) << load.report();
    // The name must come out byte for byte as it went in, neither changed nor shortened.
    EXPECT_EQ(load.scene->roots()[0]->name, "Gr\xc3\xbcn \xe2\x82\xac \xf0\x9f\x9a\x9c");
}

// A binary file has a bad byte in every other place: the first hundred are listed, the rest counted,
// both where they are kept and where they are reported.
TEST(MalformedScenes, ErrorsAreListedUpToAHundredThenCounted) {
    std::string text = "objects:\n  - name: Bytes\n    tag: \"";
    for (int i = 0; i < 250; ++i) text += "a\xff";
    text += "\"\n";
    const SceneLoad load = loadText(text);
    EXPECT_EQ(load.scene, nullptr);
    // A hundred messages and one closing entry that counts the rest. The closing entry is itself
    // an element of `errors`, so the size of the list is not the number of mistakes once the limit
    // is passed.
    ASSERT_EQ(load.errors.size(), 101u);
    // Four spaces, "tag: " and the quote fill ten columns and the letter takes the eleventh, so
    // the first bad byte is at column 12.
    EXPECT_EQ(load.errors[0].text(), "scenes/Test.yaml:3:12: not UTF-8 (byte 0xFF): scene files are UTF-8 text");
    // Each round adds two columns, the letter and the bad byte, so the hundredth is at 12 + 99 * 2
    // = 210. A bad byte counts as one column.
    EXPECT_EQ(load.errors[99].text(), "scenes/Test.yaml:3:210: not UTF-8 (byte 0xFF): scene files are UTF-8 text");
    // 250 - 100 = 150 are left over. The entry takes the place of the last one listed, because it
    // speaks of what comes after that.
    EXPECT_EQ(load.errors[100].text(), "scenes/Test.yaml:3:210: and 150 more places after this that are not UTF-8");

    std::string many = "objects:\n";
    // These files are good UTF-8 and each object has one bad layer, so the mistakes are of the
    // ordinary kind: two lines for each object and 130 errors in all. This checks the limit in the
    // report, where the bytes above checked it in the list.
    for (int i = 0; i < 130; ++i) many += "  - name: A" + std::to_string(i) + "\n    layer: x\n";
    const std::string report = loadText(many).report();
    // The heading gives the full number, not the hundred that are shown.
    EXPECT_EQ(report.substr(0, report.find('\n')), "scenes/Test.yaml has 130 errors:");
    // The report has 102 lines: the heading, 100 errors and the closing count. Line breaks stand
    // between them and none follows the last, which makes 101.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 101);
    // With no line break at the end, what follows the last one is the closing line: 130 - 100 =
    // 30.
    EXPECT_EQ(report.substr(report.rfind('\n') + 1), "and 30 more");
}

TEST(MalformedScenes, TheReportCountsTheErrorsAndListsThemOnePerLine) {
    // The bad layer of A does not keep B from being checked. The values start at column 12 after
    // "layer: " and at column 13 after "active: ", both indented by four. Two errors are far below
    // the limit, so the report ends with the second one and has no closing count.
    const SceneLoad load = loadText("objects:\n  - name: A\n    layer: x\n  - name: B\n    active: 2\n");
    EXPECT_EQ(load.report(),
              "scenes/Test.yaml has 2 errors:\n"
              "scenes/Test.yaml:3:12: /A: layer: bad number \"x\"\n"
              "scenes/Test.yaml:5:13: /B: active: expected true or false, found \"2\"");
}

} // namespace
} // namespace sw::test
