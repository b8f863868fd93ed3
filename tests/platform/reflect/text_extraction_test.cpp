/*
 * Checks how translatable strings are gathered from scene YAML. The first test parses a document
 * held in memory and compares the extracted texts, with file and line, against an exact list. The
 * second writes two small asset files to a temporary folder and checks the gettext template made
 * from that folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/reflect/text_extraction.h"
#include "platform/reflect/yaml_tree.h"
#include "platform/reflect/test_classes.h"

namespace sw {
namespace {

// Joins each text into one string, such as "a.yaml:4 Dig here!", so that a single vector
// comparison checks file, line, wording and order together.
std::vector<std::string> described(const std::vector<ExtractedText>& texts) {
    std::vector<std::string> out;
    for (const ExtractedText& t : texts) out.push_back(t.file + ":" + std::to_string(t.line) + " " + t.text);
    return out;
}

TEST(TextExtraction, TakesTheTranslatableFieldsOfEveryComponent) {
    const YamlDocument doc = readYaml(R"(objects:
  - name: Board
    components:
      - {class: Sign, words: "Dig here!", font: "Sans Bold"}
      - class: Briefings
        texts:
          - "Lift the roof."
          - "12"
          - "Pour the concrete."
    children:
      - template: board
        overrides:
          - object: Small
            components: [{class: Sign, words: "Größer!"}]
      - name: Page
        components:
          - {class: Sign, words: "1 / 3"}
          - {class: Crane, label: "not for players"}
          - {class: NoSuchClass, words: "unknown classes are the loader's to report"}
)",
                                      "assets/scenes/Board.yaml");
    ASSERT_TRUE(doc.errors.empty());
    EXPECT_EQ(described(extractTexts(doc)), (std::vector<std::string>{
                                                "assets/scenes/Board.yaml:4 Dig here!",
                                                "assets/scenes/Board.yaml:7 Lift the roof.",
                                                "assets/scenes/Board.yaml:9 Pour the concrete.",
                                                "assets/scenes/Board.yaml:14 Größer!",
                                            }));
}

TEST(TextExtraction, TheTemplateListsEachTextOnceWithItsPlaces) {
    const std::filesystem::path assets = std::filesystem::path(testing::TempDir()) / "extraction-assets";
    // Files left by an earlier run would add places or texts to the template.
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "templates");
    std::ofstream(assets / "scenes" / "A.yaml") << "objects:\n  - name: A\n    components: [{class: Sign, words: \"Say \\\"hi\\\"\"}]\n";
    std::ofstream(assets / "templates" / "b.yaml")
        << "name: B\ncomponents:\n  - {class: Sign, words: \"Say \\\"hi\\\"\"}\n  - {class: Sign, words: \"Bye\"}\n";
    std::ostringstream out, errors;
    EXPECT_TRUE(writeTextTemplate(assets, out, errors));
    EXPECT_EQ(errors.str(), "");
    const std::string pot = out.str();
    // The text found in both files makes one entry, the scene's place before the template's.
    // Places start with "assets/" although the folder has another name, and the quotes are escaped
    // again on output.
    EXPECT_NE(pot.find("#: assets/scenes/A.yaml:3\n#: assets/templates/b.yaml:3\nmsgid \"Say \\\"hi\\\"\"\nmsgstr \"\"\n"),
              std::string::npos)
        << pot;
    EXPECT_NE(pot.find("#: assets/templates/b.yaml:4\nmsgid \"Bye\"\n"), std::string::npos) << pot;
}

} // namespace
} // namespace sw
