/*
 * Turns yaml-cpp's parse events into a DocNode tree and reports what scene files do not allow.
 * parseEvents drives the parser; open pushes a container on stack_, close pops it, and add puts
 * each finished node into the container on top or makes it the root. While a map is being filled
 * its items alternate key and value, so add and tidyMap go by position. Refused aliases and
 * containers that are too deep leave a Null behind to keep that alternation.
 */
#include "platform/reflect/yaml_events.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <streambuf>

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace sw::yaml_detail {

namespace {
const char* const kAnchorMessage =
    "anchors and aliases (&name, *name) are not used in scene files; write each value where it is needed";
const char* const kDepthMessage = "nested deeper than 64 levels";

// Lets yaml-cpp read the text in place instead of a copy in a string stream.
class ViewBuffer : public std::streambuf {
public:
    // The text is not copied, so it must stay alive while the parser reads. setg wants mutable
    // pointers, hence the const_cast, though this buffer is used only for reading.
    explicit ViewBuffer(std::string_view text) {
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};
} // namespace

TreeBuilder::TreeBuilder(YamlDocument& doc, int firstLine, int baseDepth, std::string_view placeholderTag)
    : doc_(doc), firstLine_(firstLine), baseDepth_(baseDepth), placeholderTag_(placeholderTag) {}

DocNode TreeBuilder::node(DocNode::Kind kind, const YAML::Mark& mark) const {
    DocNode n;
    n.kind = kind;
    n.line = mark.line + firstLine_;
    n.column = mark.column + 1;
    return n;
}

void TreeBuilder::error(const YAML::Mark& mark, std::string message) {
    LoadError e;
    e.file = doc_.file;
    // yaml-cpp's null mark has a negative line; such an error keeps the default position of
    // LoadError.
    if (mark.line >= 0) {
        e.line = mark.line + firstLine_;
        e.column = mark.column + 1;
    }
    // parseEvents reads this flag so that too deep a nesting is not reported again when yaml-cpp's
    // own depth guard throws.
    if (message == kDepthMessage) reportedDepth_ = true;
    e.message = std::move(message);
    doc_.errors.push_back(std::move(e));
}

void TreeBuilder::OnDocumentStart(const YAML::Mark& mark) {
    if (++documents_ == 2) error(mark, "a second document starts here, but a file holds one (check the indentation above, or remove ---)");
}

void TreeBuilder::checkProperties(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) error(mark, kAnchorMessage);
    // yaml-cpp itself gives "?" to plain and "!" to quoted scalars that carry no tag, so these two
    // must pass.
    if (!tag.empty() && tag != "?" && tag != "!") error(mark, "tags such as !!str are not used in scene files");
}

void TreeBuilder::OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) {
    if (ignoring()) return;
    checkProperties(mark, "", anchor);
    add(node(DocNode::Kind::Null, mark));
}

void TreeBuilder::OnAlias(const YAML::Mark& mark, YAML::anchor_t) {
    if (ignoring()) return;
    error(mark, kAnchorMessage);
    add(node(DocNode::Kind::Null, mark));
}

void TreeBuilder::OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor, const std::string& value) {
    if (ignoring()) return;
    // Records where a placeholder stands. indexPath holds, for each open container, how many items
    // it has so far, which is the index the next one gets: a root map holding one key, whose value
    // is a sequence with two items already, gives {1, 2}. The Null added below takes up that
    // place.
    if (!placeholderTag_.empty() && tag == placeholderTag_) {
        Placeholder p;
        std::from_chars(value.data(), value.data() + value.size(), p.chunk);
        p.depth = static_cast<int>(stack_.size()) + baseDepth_;
        for (const Open& o : stack_) p.indexPath.push_back(o.node.items.size());
        if (!stack_.empty() && stack_.back().node.isSequence()) {
            p.inBlockSequence = stack_.back().style == YAML::EmitterStyle::Block;
            p.sequenceColumn = stack_.back().node.column;
        }
        placeholders_.push_back(std::move(p));
        add(node(DocNode::Kind::Null, mark));
        return;
    }
    checkProperties(mark, tag, anchor);
    DocNode n = node(DocNode::Kind::Scalar, mark);
    n.text = value;
    add(std::move(n));
}

void TreeBuilder::OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                                  YAML::EmitterStyle::value style) {
    open(DocNode::Kind::Sequence, mark, tag, anchor, style);
}

void TreeBuilder::OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                             YAML::EmitterStyle::value style) {
    open(DocNode::Kind::Map, mark, tag, anchor, style);
}

void TreeBuilder::open(DocNode::Kind kind, const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value style) {
    if (ignoring()) {
        // Counts containers nested in a skipped one, so that close can tell which end belongs to
        // it.
        if (skipDepth_ > 0) ++skipDepth_;
        return;
    }
    if (static_cast<int>(stack_.size()) + baseDepth_ >= kMaxDepth) {
        // The whole container stands as one empty node, so the map around it keeps its shape.
        error(mark, kDepthMessage);
        add(node(DocNode::Kind::Null, mark));
        // From here open and close only count. A list inside the refused container raises this to
        // 2, and the two closes bring it back to 0, where building resumes.
        skipDepth_ = 1;
        return;
    }
    checkProperties(mark, tag, anchor);
    if (stack_.empty()) rootStyle_ = style;
    stack_.push_back({node(kind, mark), style});
}

void TreeBuilder::close() {
    // open pushes nothing for an ignored container, so its end must not pop anything either; the
    // same holds for the skipped ones below.
    if (documents_ > 1) return;
    if (skipDepth_ > 0) {
        --skipDepth_;
        return;
    }
    DocNode n = std::move(stack_.back().node);
    stack_.pop_back();
    // Waits until the map is complete, because dropping pairs earlier would disturb the positions
    // add goes by.
    if (n.isMap()) tidyMap(n);
    add(std::move(n));
}

void TreeBuilder::add(DocNode n) {
    if (stack_.empty()) {
        doc_.root = std::move(n);
        return;
    }
    DocNode& top = stack_.back().node;
    // An even number of items means that a key comes next. A bad key is reported but still added,
    // so that its value lands in the value's place; tidyMap then drops the pair.
    if (top.isMap() && top.items.size() % 2 == 0 && !n.isScalar()) {
        error(markOf(n), "a key must be a plain word, not a list, a mapping or nothing");
    } else if (top.isMap() && stack_.back().style == YAML::EmitterStyle::Block && n.isNull() &&
               n.line == top.items.back().line && n.column == top.items.back().column) {
        // yaml-cpp reads a block mapping's last line without ':' as a key with nothing, where the
        // author most likely lost a colon; the key leaves the map.
        error(markOf(n), "\"" + top.items.back().text + "\" has no ':' after it (write key: value)");
        // The Null is not added and its key goes too, which makes the number of items even again:
        // [a, 1, b] becomes [a, 1].
        top.items.pop_back();
        return;
    }
    top.items.push_back(std::move(n));
}

YAML::Mark TreeBuilder::markOf(const DocNode& n) const {
    YAML::Mark at;
    at.line = n.line - firstLine_;
    at.column = n.column - 1;
    return at;
}

void TreeBuilder::tidyMap(DocNode& map) {
    // Keys that are not words were reported as they came; repeated keys are reported here, and
    // both leave the map, so that what follows reads each key once.
    const std::size_t pairs = map.items.size() / 2;
    std::vector<bool> drop(pairs, false);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < pairs; ++i) {
        if (!map.items[2 * i].isScalar()) drop[i] = true;
        else order.push_back(i);
    }
    // Sorting pair numbers by key text brings repeats together without comparing each key with all
    // others. The sort is stable, so the first of a group is also the first in the file, and that
    // one is kept.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return map.items[2 * a].text < map.items[2 * b].text; });
    // For the keys b, a, b the order is [1, 0, 2]. At k = 1 the text changes and groupStart moves
    // to 1; at k = 2 it matches, so pair 2 is dropped.
    std::size_t groupStart = 0;
    for (std::size_t k = 1; k < order.size(); ++k) {
        const DocNode& key = map.items[2 * order[k]];
        const DocNode& first = map.items[2 * order[groupStart]];
        if (key.text != first.text) {
            groupStart = k;
            continue;
        }
        drop[order[k]] = true;
        // The key's line and column are already those of the file, so the error is filled in
        // directly; error() would shift them once more.
        LoadError e;
        e.file = doc_.file;
        e.line = key.line;
        e.column = key.column;
        e.message = "key \"" + key.text + "\" is repeated (first at line " + std::to_string(first.line) + ")";
        doc_.errors.push_back(std::move(e));
    }
    if (std::find(drop.begin(), drop.end(), true) == drop.end()) return;
    std::vector<DocNode> kept;
    for (std::size_t i = 0; i < pairs; ++i)
        if (!drop[i]) {
            kept.push_back(std::move(map.items[2 * i]));
            kept.push_back(std::move(map.items[2 * i + 1]));
        }
    map.items = std::move(kept);
}

// False means that the parser threw, and the reason is then among the errors. True says only that
// it did not throw: the builder may still have reported errors of its own.
bool parseEvents(std::string_view text, TreeBuilder& builder) {
    ViewBuffer buffer(text);
    std::istream in(&buffer);
    try {
        YAML::Parser parser(in);
        // Stops after the second document, which is enough to report that there is more than one.
        while (builder.documents() < 2 && parser.HandleNextDocument(builder)) {
        }
        return true;
    } catch (const YAML::DeepRecursion& e) {
        // DeepRecursion derives from YAML::Exception, so its handler must come first. The parser
        // still descends into containers the builder skips, so its guard can fire after the
        // builder has reported the depth.
        if (!builder.reportedDepth()) builder.error(e.mark, kDepthMessage);
    } catch (const YAML::Exception& e) {
        builder.error(e.mark, "YAML syntax: " + e.msg);
    }
    return false;
}

} // namespace sw::yaml_detail
