#pragma once
// Typed reading of the animation files (clips and controllers) over the YAML trees of
// platform/reflect, collecting every error with its file, line and column instead of stopping at
// the first, as the scene loader does.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/yaml_tree.h"

namespace sw {

class AssetReader {
public:
    explicit AssetReader(const YamlDocument& doc) : doc_(doc), errors_(doc.errors) {}

    const DocNode& root() const { return doc_.root; }
    bool failed() const { return !errors_.empty() || !doc_.complete; }
    const std::vector<LoadError>& errors() const { return errors_; }
    // All errors, one per line, in reading order.
    std::string report() const;

    void error(const DocNode& at, std::string message);

    // Each of these reports a node of the wrong kind (naming `what`) and gives nothing.
    bool isMap(const DocNode& node, std::string_view what);
    bool isList(const DocNode& node, std::string_view what);
    // A mapping's keys must be among `known`; each other key is an error naming the known ones.
    void onlyKeys(const DocNode& map, std::initializer_list<std::string_view> known);
    // The value under a key that must be there.
    const DocNode* required(const DocNode& map, std::string_view key);

    std::optional<float> number(const DocNode& node, std::string_view what);
    std::optional<int> integer(const DocNode& node, std::string_view what);
    std::optional<bool> flag(const DocNode& node, std::string_view what);
    std::optional<std::string> text(const DocNode& node, std::string_view what);

private:
    const YamlDocument& doc_;
    std::vector<LoadError> errors_;
};

} // namespace sw
