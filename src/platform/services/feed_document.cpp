/*
 * Parses a feed into a tree, refuses it if it is malformed, empty or too deep, and then answers
 * lookups by element path. Selected elements are bare pointers into that tree, from which
 * attributes and text are copied out as strings. They are usable only while the document lives and
 * is not parsed again. Both tree walks loop instead of recursing.
 */
#include "platform/services/feed_document.h"

#include <charconv>
#include <limits>

#include <pugixml.hpp>

namespace sw {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Without recursion, so that the check itself cannot run out of stack on a deep document.
int deepestElement(const pugi::xml_node& root) {
    // The depth counts the open elements on the way to the current node. For
    // <a><b/><c><d/></c></a> it goes 1 at a, 2 at b, 2 at c and 3 at d, so the answer is 3.
    int deepest = 0;
    int depth = 0;
    pugi::xml_node node = root.first_child();
    while (node) {
        if (node.type() == pugi::node_element) {
            ++depth;
            if (depth > deepest) deepest = depth;
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
            --depth;
        }
        // Climbs past each parent whose children are all done, closing one level per step. The
        // root is tested before its siblings are looked at, which ends the walk.
        while (node && !node.next_sibling()) {
            node = node.parent();
            if (node == root) return deepest;
            --depth;
        }
        if (node) node = node.next_sibling();
    }
    return deepest;
}

// Visits text in document order at any depth: <t>a<b>c</b>d</t> gives "acd". Comments add nothing.
void appendText(const pugi::xml_node& element, std::string& out) {
    for (pugi::xml_node n = element.first_child(); n;) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
        if (n.type() == pugi::node_element && n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && !n.next_sibling()) {
            n = n.parent();
            if (n == element) return;
        }
        if (n) n = n.next_sibling();
    }
}

} // namespace

std::optional<std::string> FeedElement::attribute(std::string_view name) const {
    // The name is copied because pugixml wants a terminated string, which a view need not be. An
    // attribute that is present but empty gives "", not none.
    const pugi::xml_attribute a = pugi::xml_node(node_).attribute(std::string(name).c_str());
    if (!a) return std::nullopt;
    return std::string(a.value());
}

std::optional<std::string> FeedElement::childText(std::string_view name) const {
    const pugi::xml_node child = pugi::xml_node(node_).child(std::string(name).c_str());
    if (!child) return std::nullopt;
    std::string text;
    appendText(child, text);
    return text;
}

// These are defined here because the header only declares the pugixml type, and the owning pointer
// needs it complete. Moving a document leaves its tree in place, so elements already selected from
// it stay usable.
FeedDocument::FeedDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
FeedDocument::~FeedDocument() = default;
FeedDocument::FeedDocument(FeedDocument&&) noexcept = default;
FeedDocument& FeedDocument::operator=(FeedDocument&&) noexcept = default;

std::string FeedDocument::parse(std::string_view text) {
    // Entities and doctypes are not expanded by pugixml; the options keep the parse to elements,
    // attributes and text.
    const pugi::xml_parse_result result =
        doc_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // A failed parse can leave part of a tree behind; clearing it makes select() return
        // nothing.
        doc_->reset();
        return std::string("the feed is not well-formed XML: ") + result.description() + " at byte " +
               std::to_string(result.offset);
    }
    if (!doc_->document_element()) {
        doc_->reset();
        return "the feed has no root element";
    }
    // The root element counts as 1, so a depth of 32 is accepted and 33 refused.
    if (deepestElement(*doc_) > kMaxFeedDepth) {
        doc_->reset();
        return "the feed is nested deeper than " + std::to_string(kMaxFeedDepth) + " elements";
    }
    return {};
}

std::vector<FeedElement> FeedDocument::select(std::string_view path) const {
    std::vector<pugi::xml_node> level;
    std::size_t start = 0;
    bool first = true;
    // For "games/count" the first round takes "games" up to the slash at 5, the second takes
    // "count" from 6 to the end at 11, and the start then becomes 12, which ends the loop.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string name(path.substr(start, slash - start));
        std::vector<pugi::xml_node> next;
        if (first) {
            const pugi::xml_node root = doc_->document_element();
            if (root && name == root.name()) next.push_back(root);
            first = false;
        } else {
            for (const pugi::xml_node& parent : level)
                for (pugi::xml_node c = parent.child(name.c_str()); c; c = c.next_sibling(name.c_str())) next.push_back(c);
        }
        level = std::move(next);
        start = slash + 1;
    }
    std::vector<FeedElement> out;
    out.reserve(level.size());
    for (const pugi::xml_node& n : level) out.emplace_back(n.internal_object());
    return out;
}

std::optional<short> parseFeedInt16(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A second sign is refused here because from_chars accepts a minus itself and would let "+-5"
    // through.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (negative) value = -value;
    // Checked after the sign is applied, so "-32768" is accepted while "32768" is refused. The
    // wider type holds both.
    if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max()) return std::nullopt;
    return static_cast<short>(value);
}

} // namespace sw
