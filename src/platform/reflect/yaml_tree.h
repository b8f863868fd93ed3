#pragma once
// Scene and template files as plain trees of nodes that remember their place in the file. Reading
// refuses what scene files have no use for and what makes a hostile file expensive: anchors and
// aliases (yaml-cpp shares aliased nodes and can even build cycles), tags, repeated keys (yaml-cpp
// keeps them silently), a second document, nesting deeper than kMaxDepth and files larger than
// kMaxFileBytes. Each refusal is an error with its line and column and reading goes on, so that
// one pass lists them all; only a syntax error stops it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/load_error.h"

namespace sw {

inline constexpr int kMaxDepth = 64;
inline constexpr std::size_t kMaxFileBytes = 8u << 20;

struct DocNode {
    enum class Kind : std::uint8_t { Null, Scalar, Sequence, Map };
    Kind kind = Kind::Null;
    int line = 0;     // 1-based
    int column = 0;
    std::string text;             // scalars
    std::vector<DocNode> items;   // a sequence's elements; a map's keys and values, alternating

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isSequence() const { return kind == Kind::Sequence; }
    bool isMap() const { return kind == Kind::Map; }
    // Elements of a sequence, pairs of a map.
    std::size_t size() const { return kind == Kind::Map ? items.size() / 2 : items.size(); }
    const DocNode& key(std::size_t i) const { return items[2 * i]; }
    const DocNode& value(std::size_t i) const { return items[2 * i + 1]; }
    const DocNode* find(std::string_view key) const;
    bool operator==(const DocNode&) const = default;
};

// What a node is, for messages that say what was found: "a list", "a mapping", "nothing", or the
// scalar's text in quotes.
std::string describe(const DocNode& node);

struct YamlDocument {
    std::string file;   // the name messages use
    DocNode root;
    std::vector<LoadError> errors;
    bool complete = true;   // false after a syntax error or an unreadable file: the tree is partial

    LoadError errorAt(const DocNode& at, std::string message) const;
};

YamlDocument readYaml(std::string_view text, std::string file);
// Reads a file of at most kMaxFileBytes.
YamlDocument readYamlFile(const std::filesystem::path& path, std::string file);

} // namespace sw
