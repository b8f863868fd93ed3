// Reading large files in pieces gives exactly the tree of reading them whole, or declines.
#include <gtest/gtest.h>

#include <random>

#include "platform/reflect/yaml_events.h"
#include "platform/reflect/yaml_split.h"

namespace sw::test {
namespace {

// The reference for every comparison: one pass of the parser over the whole text into one builder,
// with no cutting involved.
YamlDocument readWhole(const std::string& text) {
    YamlDocument doc;
    doc.file = "f.yaml";
    yaml_detail::TreeBuilder builder(doc, 1, 0);
    doc.complete = yaml_detail::parseEvents(text, builder);
    return doc;
}

// One item per chunk: as many cuts as the text allows.
const yaml_detail::SplitOptions kFinest{0, 1, 4};

// One text and the answer expected of the splitter. A cut that is declined without need fails the
// test just as a wrongly taken one does.
struct SplitCase {
    const char* what;
    std::string text;
    bool splits;   // whether the cut is expected to be taken
};

// Puts body after each name line exactly as given, so the caller has to indent it. Four spaces
// line it up with name, which stands behind two spaces and the dash.
std::string items(int n, const std::string& body) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "  - name: Item" + std::to_string(i) + "\n" + body;
    return text;
}

// Several of the texts that split contain lines that look like the start of an item but lie inside
// a block scalar, a quoted text or a comment. The declined ones are not all faulty: the label
// '!sw-chunk 3' is a plain quoted text, but the splitter gives up on it all the same.
std::vector<SplitCase> splitCases() {
    return {
        {"plain items", "objects:\n" + items(6, "    speed: 1\n"), true},
        {"a list at the top", "- a\n- b: [1, 2]\n- c\n- {d: 1}\n", true},
        {"text after the list", "objects:\n" + items(4, "") + "after: 1\nmore:\n  - x\n", true},
        {"indentless list", "children:\n- name: A\n- name: B\n  tag: t\n- name: C\nnext: 2\n", true},
        {"block scalars", "objects:\n" + items(4, "    notes: |\n      - name: not an item\n      text\n\n    folded: >-\n      a\n"), true},
        {"multi-line flow lists", "objects:\n" + items(4, "    stops: [a,\n  b,\n      c]\n"), true},
        {"empty values at the ends of chunks", "objects:\n" + items(4, "    children:\n# between\n") + "after:\n", true},
        {"multi-line quoted texts", "objects:\n" + items(4, "    label: \"first\n  - second\"\n    other: 'it''s\n  - x'\n"), true},
        {"comments and apostrophes", "objects:\n" + items(4, "    # don't cut here: \"\n    label: it's a [crane]\n# - name: Fake\n"), true},
        {"nested lists", "objects:\n" + items(4, "    grid:\n      - - 1\n        - 2\n      - - 3\n"), true},
        {"windows line ends", "objects:\r\n  - name: A\r\n    x: 1\r\n  - name: B\r\n  - name: C\r\n", true},
        {"tabs in values", "objects:\n" + items(4, "    label: a\tb\n"), true},
        {"a document marker", "objects:\n" + items(3, "") + "---\nobjects:\n" + items(3, ""), false},
        {"the placeholder's tag in the text", "objects:\n" + items(4, "    label: '!sw-chunk 3'\n"), false},
        {"a repeated key in one item", "objects:\n" + items(2, "") + "  - name: X\n    name: Y\n" + items(2, ""), false},
        {"an anchor", "objects:\n" + items(2, "") + "  - name: &n X\n" + items(2, ""), false},
        {"a syntax error", "objects:\n" + items(2, "") + "  - name: [X\n" + items(2, ""), false},
        {"a directive", "%YAML 1.2\n---\nobjects:\n" + items(4, ""), false},
        // yaml-cpp finds the stray line wrong only when it sees the next item, as in the whole file.
        {"an error that the next item shows", "objects:\n  - name: A\n    hook: x\n    later'\n" + items(3, ""), false},
    };
}

TEST(YamlSplit, GivesTheTreeOfTheWholeFileOrDeclines) {
    for (const SplitCase& c : splitCases()) {
        const YamlDocument whole = readWhole(c.text);
        YamlDocument split;
        split.file = "f.yaml";
        // kFinest is what lets texts of a few lines be cut at all; the default options turn small
        // files down.
        const bool taken = yaml_detail::readInParallel(c.text, split, kFinest);
        EXPECT_EQ(taken, c.splits) << c.what;
        if (taken) {
            // A cut may be taken only where the whole reading finds no errors, so a faulty file
            // has to be declined.
            EXPECT_TRUE(whole.errors.empty()) << c.what;
            EXPECT_TRUE(split.root == whole.root) << c.what;
        } else {
            EXPECT_TRUE(split.root.isNull() && split.errors.empty()) << c.what << ": a declined cut leaves the document alone";
        }
    }
}

TEST(YamlSplit, SmallFilesAreReadWhole) {
    YamlDocument doc;
    // The same shape as the plain items above, but read with the default options. Its 849 bytes
    // are too few to be worth cutting.
    EXPECT_FALSE(yaml_detail::readInParallel("objects:\n" + items(50, ""), doc));
}

// Files put together from the constructs that make cutting hard, in random trees of objects.
class MixedFile {
public:
    // The standard fixes the output of mt19937 for a given seed, so a failing seed gives the same
    // file on every platform.
    explicit MixedFile(unsigned seed) : random_(seed) {}

    // Writes 2 to 11 top-level items. Each call moves the generator on, so a second call on the
    // same object gives a different text.
    std::string text() {
        std::string out = "objects:\n";
        for (int i = 0, n = 2 + count(10); i < n; ++i) object(out, 2, 0);
        return out;
    }

private:
    // A number from 0 to below - 1; below must be positive. The plain remainder keeps files
    // repeatable, while the results of std::uniform_int_distribution may differ between standard
    // libraries.
    int count(int below) { return static_cast<int>(random_() % static_cast<unsigned>(below)); }

    // Writes one item and sometimes its children, calling itself for each child. Depth runs from 0
    // to 2, which bounds the recursion.
    void object(std::string& out, int indent, int depth) {
        static const std::vector<std::string> parts = {
            "speed: 1\n", "notes: |\n  - name: no\n  x\n", "stops: [a,\n b]\n", "label: \"a\n - b\"\n",
            "# - name: comment\n", "said: it's\n", "grid:\n  - - 1\n    - 2\n", "empty:\n", "map: {a: 1,\n  b: 2}\n",
            "folded: >\n  text\n\n  more\n", "quote: 'don''t\n - stop'\n", "tail: ~ # note\n",
        };
        const std::string pad(static_cast<std::size_t>(indent), ' ');
        out += pad + "- name: Item" + std::to_string(next_++) + "\n";
        std::vector<bool> used(parts.size(), false);
        for (int k = count(4); k > 0; --k) {
            const std::size_t which = random_() % parts.size();
            // A part drawn twice is skipped, not drawn again, because the same key twice in one
            // item would make the file invalid. An item thus gets at most three parts and often
            // fewer.
            if (used[which]) continue;
            used[which] = true;
            // Indents each line of the part while keeping its inner indentation: in an item at
            // indent 2, notes lands at 4 and the text under it at 6. Every part must end in a line
            // break, since a failed find would make nl + 1 wrap to 0 and the loop start over.
            for (std::size_t at = 0; at < parts[which].size();) {
                const std::size_t nl = parts[which].find('\n', at);
                out += pad + "  " + parts[which].substr(at, nl + 1 - at);
                at = nl + 1;
            }
        }
        // One item in three above the deepest level gets children. For an item at indent 2 the key
        // stands at 4 and the list at 6 or 4.
        if (depth < 2 && count(3) == 0) {
            // Children as a list indented under the key, or level with it.
            const int childIndent = count(2) ? indent + 4 : indent + 2;
            out += pad + "  children:\n";
            for (int i = 0, n = 1 + count(4); i < n; ++i) object(out, childIndent, depth + 1);
        }
    }

    std::mt19937 random_;
    int next_ = 0;
};

TEST(YamlSplit, AgreesWithTheWholeFileOnMixedFiles) {
    int taken = 0;
    for (unsigned seed = 0; seed < 400; ++seed) {
        const std::string text = MixedFile(seed).text();
        const YamlDocument whole = readWhole(text);
        // Guards the generator: a part that made a file invalid would fail here with the text
        // shown.
        ASSERT_TRUE(whole.errors.empty()) << text;
        YamlDocument split;
        split.file = "f.yaml";
        // Declining is allowed for a single file, so it is skipped and not counted.
        if (!yaml_detail::readInParallel(text, split, kFinest)) continue;
        ++taken;
        ASSERT_TRUE(split.root == whole.root) << text;
    }
    // Without this floor, a splitter that declined everything would pass.
    EXPECT_GT(taken, 300);
}

} // namespace
} // namespace sw::test
