#include "platform/reflect/text_extraction.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/core/type_info.h"
#include "platform/reflect/scene_files.h"

namespace sw {

namespace {
bool hasLetter(const std::string& text) {
    // Any byte of a multi-byte character is a letter here: ä and ñ are.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

void add(std::vector<ExtractedText>& out, const DocNode& value, const std::string& file) {
    if (value.isScalar() && hasLetter(value.text)) out.push_back({value.text, file, value.line});
    if (value.isSequence())
        for (const DocNode& item : value.items) add(out, item, file);
}

void walk(const DocNode& node, const std::string& file, std::vector<ExtractedText>& out) {
    if (node.isMap()) {
        const DocNode* className = node.find("class");
        const TypeInfo* type = className && className->isScalar() ? TypeRegistry::get().find(className->text) : nullptr;
        for (std::size_t i = 0; i < node.size(); ++i) {
            const DocNode& key = node.key(i);
            const FieldInfo* field = type && key.isScalar() ? type->findField(key.text) : nullptr;
            if (field && field->translatable) add(out, node.value(i), file);
            else walk(node.value(i), file, out);
        }
    } else if (node.isSequence()) {
        for (const DocNode& item : node.items) walk(item, file, out);
    }
}

// A text as a .po string: quoted, with escapes for what gettext escapes.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + "\"";
}
} // namespace

std::vector<ExtractedText> extractTexts(const YamlDocument& document) {
    std::vector<ExtractedText> out;
    walk(document.root, document.file, out);
    return out;
}

bool writeTextTemplate(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& errors) {
    // Each text once, where it first appears, with every place it is used.
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> places;
    bool ok = true;
    for (const char* folder : {"scenes", "templates"}) {
        for (const std::filesystem::path& path : yamlFiles(assetsDir / folder)) {
            const YamlDocument document =
                readYamlFile(path, std::string("assets/") + folder + "/" + path.filename().string());
            for (const LoadError& e : document.errors) errors << e.text() << "\n";
            ok = ok && document.errors.empty();
            for (const ExtractedText& t : extractTexts(document)) {
                auto [it, added] = places.try_emplace(t.text);
                if (added) order.push_back(t.text);
                it->second.push_back(t.file + ":" + std::to_string(t.line));
            }
        }
    }
    out << "# The texts of Sitework's scene files, for translators. Made by tools/update-translations.sh;\n"
           "# do not edit by hand.\n"
           "msgid \"\"\n"
           "msgstr \"\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    for (const std::string& text : order) {
        out << "\n";
        for (const std::string& place : places[text]) out << "#: " << place << "\n";
        out << "msgid " << quoted(text) << "\nmsgstr \"\"\n";
    }
    return ok;
}

} // namespace sw
