#pragma once
// The texts a player reads, gathered from scene and template files for translators: every value
// of a field registered as translatable, in the gettext template form (.pot) that msgmerge and
// the translators' tools take.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/reflect/yaml_tree.h"

namespace sw {

struct ExtractedText {
    std::string text;
    std::string file;   // as messages name it: assets/scenes/MainMenu.yaml
    int line = 0;
};

// The translatable texts of one file, in file order: the fields of each component ({class: X,
// ...}, in objects, templates and overrides alike) that X registers as translatable. Texts with
// no letter in them (numbers, "<", "1 / 3") need no translation and are left out.
std::vector<ExtractedText> extractTexts(const YamlDocument& document);

// The texts of every scene and template under `assetsDir`, each text once with all its places,
// as a gettext template. False, with the files' errors written to `errors`, when a file can't be
// read.
bool writeTextTemplate(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& errors);

} // namespace sw
