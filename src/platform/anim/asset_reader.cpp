/*
 * Checks nodes of a YAML tree against the kind a caller expects and converts scalars to C++
 * values. A mismatch adds an error at the node and returns false, null or nullopt, so the caller
 * chooses whether to go on. Errors only accumulate, so after one mismatch failed() stays true.
 */
#include "platform/anim/asset_reader.h"

#include <charconv>
#include <cmath>

namespace sw {

std::string AssetReader::report() const {
    // Sorts a copy, since errors_ is in the order the checks found them and report() is const.
    std::vector<LoadError> sorted = errors_;
    sortErrors(sorted);
    std::string out;
    for (const LoadError& e : sorted) out += (out.empty() ? "" : "\n") + e.text();
    return out;
}

void AssetReader::error(const DocNode& at, std::string message) { errors_.push_back(doc_.errorAt(at, std::move(message))); }

bool AssetReader::isMap(const DocNode& node, std::string_view what) {
    if (node.isMap()) return true;
    error(node, std::string(what) + " is a mapping of keys and values, not " + describe(node));
    return false;
}

bool AssetReader::isList(const DocNode& node, std::string_view what) {
    if (node.isSequence()) return true;
    error(node, std::string(what) + " is a list, not " + describe(node));
    return false;
}

void AssetReader::onlyKeys(const DocNode& map, std::initializer_list<std::string_view> known) {
    for (std::size_t i = 0; i < map.size(); ++i) {
        const std::string& key = map.key(i).text;
        bool found = false;
        for (std::string_view k : known) found = found || k == key;
        if (found) continue;
        std::string list;
        for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        error(map.key(i), "unknown key \"" + key + "\" (known here: " + list + ")");
    }
}

const DocNode* AssetReader::required(const DocNode& map, std::string_view key) {
    if (const DocNode* v = map.find(key)) return v;
    error(map, "\"" + std::string(key) + "\" is missing");
    return nullptr;
}

std::optional<float> AssetReader::number(const DocNode& node, std::string_view what) {
    if (node.isScalar()) {
        float v = 0;
        const char* end = node.text.data() + node.text.size();
        // from_chars may stop early, so p must reach the end: "1.5s" parses as 1.5 but is refused.
        // It also accepts inf and nan, which isfinite turns away.
        auto [p, ec] = std::from_chars(node.text.data(), end, v);
        if (ec == std::errc() && p == end && std::isfinite(v)) return v;
    }
    error(node, std::string(what) + " is a number, not " + describe(node));
    return std::nullopt;
}

std::optional<int> AssetReader::integer(const DocNode& node, std::string_view what) {
    if (node.isScalar()) {
        int v = 0;
        const char* end = node.text.data() + node.text.size();
        // "3.0" stops at the dot and is refused, as is a value too large for int, which sets ec.
        auto [p, ec] = std::from_chars(node.text.data(), end, v);
        if (ec == std::errc() && p == end) return v;
    }
    error(node, std::string(what) + " is a whole number, not " + describe(node));
    return std::nullopt;
}

std::optional<bool> AssetReader::flag(const DocNode& node, std::string_view what) {
    // The spelling must match exactly; True, yes or 1 is an error.
    if (node.isScalar() && node.text == "true") return true;
    if (node.isScalar() && node.text == "false") return false;
    error(node, std::string(what) + " is true or false, not " + describe(node));
    return std::nullopt;
}

std::optional<std::string> AssetReader::text(const DocNode& node, std::string_view what) {
    // An empty scalar is refused, so a returned string has at least one character; the curve path
    // check in clip_file.cpp relies on this when it calls front() and back().
    if (node.isScalar() && !node.text.empty()) return node.text;
    error(node, std::string(what) + " is a name, not " + describe(node));
    return std::nullopt;
}

} // namespace sw
