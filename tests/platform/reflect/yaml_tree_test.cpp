// Reading YAML into node trees: the limits against hostile files, each an error with its place,
// and the shape of the tree the scene builder reads.
#include <gtest/gtest.h>

#include "platform/reflect/yaml_tree.h"
#include "support.h"

namespace sw::test {
namespace {

// A text and the full error lines expected for it, in order; an empty list means that the text is
// accepted. complete tells whether the reading got to the end, which is separate from having
// errors: repeated keys are reported in a complete document, while an unclosed list ends the
// reading.
struct ReadCase {
    const char* what;
    std::string text;
    std::vector<std::string> errors;
    bool complete = true;
};

// One message serves both the anchor and the alias, so a file using both gets it twice, at
// different places.
const char* const kAnchors =
    "anchors and aliases (&name, *name) are not used in scene files; write each value where it is needed";

// Lines and columns count from 1. The limits are tested on both sides: 64 levels pass and 65 do
// not, and a file of exactly kMaxFileBytes is read while one byte more is refused. The merge key
// gets no message of its own; the alias after it, at column 7, is what is reported.
std::vector<ReadCase> readCases() {
    return {
        {"anchor and alias", "a: &x 1\nb: *x\n", {"f.yaml:1:4: " + std::string(kAnchors), "f.yaml:2:4: " + std::string(kAnchors)}},
        {"merge key", "base: &b {speed: 1}\nother:\n  <<: *b\n",
         {"f.yaml:1:7: " + std::string(kAnchors), "f.yaml:3:7: " + std::string(kAnchors)}},
        {"tags", "a: !!str 1\nb: !custom [1]\n",
         {"f.yaml:1:4: tags such as !!str are not used in scene files", "f.yaml:2:4: tags such as !!str are not used in scene files"}},
        {"repeated keys", "a: 1\nb: 2\na: 3\nb: 4\n",
         {"f.yaml:3:1: key \"a\" is repeated (first at line 1)", "f.yaml:4:1: key \"b\" is repeated (first at line 2)"}},
        {"repeated keys in a large map", [] {
             std::string t;
             for (int i = 0; i < 40; ++i) t += "k" + std::to_string(i) + ": 1\n";
             return t + "k7: 2\n";
         }(),
         {"f.yaml:41:1: key \"k7\" is repeated (first at line 8)"}},
        {"a last line without a colon", "name: A\nspeeed 3\n", {"f.yaml:2:1: \"speeed 3\" has no ':' after it (write key: value)"}},
        {"a key that is a list", "? [a]\n: 1\nb: 2\n", {"f.yaml:1:3: a key must be a plain word, not a list, a mapping or nothing"}},
        {"second document", "a: 1\n---\nb: 2\n",
         {"f.yaml:2:1: a second document starts here, but a file holds one (check the indentation above, or remove ---)"}},
        {"text after a list's end", "- a\nb: 1\n",
         {"f.yaml:2:1: a second document starts here, but a file holds one (check the indentation above, or remove ---)"}},
        {"unclosed flow list", "a: [1, 2\n", {"f.yaml:2:1: YAML syntax: end of sequence flow not found"}, false},
        {"tab indentation", "\t- a\n", {"f.yaml:1:2: YAML syntax: illegal block entry"}, false},
        {"64 levels", std::string(64, '[') + std::string(64, ']'), {}},
        {"65 levels", std::string(65, '[') + std::string(65, ']'), {"f.yaml:1:65: nested deeper than 64 levels"}},
        {"65 levels of block lists", [] {
             // Each line opens a list two columns further in. The 65th has 128 spaces before its
             // dash, which puts the error at column 129.
             std::string t;
             for (int i = 0; i < 65; ++i) t += std::string(static_cast<std::size_t>(i) * 2, ' ') + "- \n";
             return t;
         }(),
         {"f.yaml:65:129: nested deeper than 64 levels"}},
        // yaml-cpp gives up on its own far below the stack's end; the error stays ours.
        {"a hundred thousand open lists", std::string(100000, '['), {"f.yaml:1:33: nested deeper than 64 levels"}, false},
        {"larger than 8 MiB", std::string(kMaxFileBytes + 1, ' '), {"f.yaml:1:1: the file is larger than 8 MiB"}, false},
        {"exactly 8 MiB", "a: 1" + std::string(kMaxFileBytes - 4, ' '), {}},
    };
}

TEST(YamlRead, RefusesWhatSceneFilesHaveNoUseForWithThePlaceOfEach) {
    for (const ReadCase& c : readCases()) {
        const YamlDocument doc = readYaml(c.text, "f.yaml");
        EXPECT_EQ(errorLines(doc.errors), c.errors) << c.what;
        EXPECT_EQ(doc.complete, c.complete) << c.what;
    }
}

TEST(YamlRead, KeepsTheFirstOfRepeatedKeysAndMarksEveryNode) {
    const YamlDocument doc = readYaml("# level notes\nname: Crane   # the machine\nspeed: 2\nname: Other\nstops: [a, ~, \"\"]\n", "f.yaml");
    ASSERT_TRUE(doc.root.isMap());
    ASSERT_EQ(doc.root.size(), 3u);
    EXPECT_EQ(doc.root.find("name")->text, "Crane");
    const DocNode& stops = *doc.root.find("stops");
    EXPECT_EQ(stops.line, 5);
    // A list is marked at its opening bracket, not at its key.
    EXPECT_EQ(stops.column, 8);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_TRUE(stops.items[0].isScalar());
    // A bare ~ is a null node, unlike the quoted empty text after it.
    EXPECT_TRUE(stops.items[1].isNull());
    EXPECT_TRUE(stops.items[2].isScalar()) << "an empty quoted text is a text, not nothing";
    EXPECT_EQ(stops.items[2].column, 15);
}

// At this level an empty file is no error, and neither is one with only a comment; both give a
// null root. It is the template library that refuses an empty file, as template_test.cpp shows.
TEST(YamlRead, AnEmptyFileIsAnEmptyDocument) {
    for (const char* text : {"", "# only a comment\n"}) {
        const YamlDocument doc = readYaml(text, "f.yaml");
        EXPECT_TRUE(doc.errors.empty());
        EXPECT_TRUE(doc.root.isNull());
    }
}

TEST(YamlRead, FilesThatCannotBeReadSaySo) {
    // The first argument is the path to open and the second the name shown in errors. With nothing
    // read there is no place to point at, so the line has neither line nor column.
    const YamlDocument doc = readYamlFile("/nonexistent/Level.yaml", "scenes/Level.yaml");
    EXPECT_EQ(errorLines(doc.errors), std::vector<std::string>{"scenes/Level.yaml: cannot read the file"});
    EXPECT_FALSE(doc.complete);
}

} // namespace
} // namespace sw::test
