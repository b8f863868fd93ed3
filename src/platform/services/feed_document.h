#pragma once
// The promotion server's XML feeds, read with pugixml. A document is parsed from a buffer whose
// size the download already capped, refused when it is not well-formed or nested deeper than
// kMaxFeedDepth, and only read: elements are selected by fixed paths of element names written in
// the game's code ("games/game"), never by expressions made from feed text.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node_struct;
} // namespace pugi

namespace sw {

inline constexpr int kMaxFeedDepth = 32;

class FeedElement {
public:
    explicit FeedElement(pugi::xml_node_struct* node) : node_(node) {}
    std::optional<std::string> attribute(std::string_view name) const;
    // The whole text inside the first child element of that name (all text nodes joined), or none
    // when there is no such child.
    std::optional<std::string> childText(std::string_view name) const;

private:
    pugi::xml_node_struct* node_;
};

class FeedDocument {
public:
    FeedDocument();
    ~FeedDocument();
    FeedDocument(FeedDocument&&) noexcept;
    FeedDocument& operator=(FeedDocument&&) noexcept;

    // An error text, or "" when the document is ready to read.
    std::string parse(std::string_view text);
    // The elements at a path of element names from the root element ("games/count"), in document
    // order; nothing when the root element has another name.
    std::vector<FeedElement> select(std::string_view path) const;

private:
    std::unique_ptr<pugi::xml_document> doc_;
};

// A 16-bit signed decimal number, with an optional sign and white space around it.
std::optional<short> parseFeedInt16(std::string_view text);

} // namespace sw
