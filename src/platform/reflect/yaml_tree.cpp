#include "platform/reflect/yaml_tree.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/reflect/utf8_check.h"
#include "platform/reflect/yaml_events.h"
#include "platform/reflect/yaml_split.h"

namespace sw {

const DocNode* DocNode::find(std::string_view wanted) const {
    if (!isMap()) return nullptr;
    for (std::size_t i = 0, n = size(); i < n; ++i)
        if (key(i).text == wanted) return &value(i);
    return nullptr;
}

std::string describe(const DocNode& node) {
    switch (node.kind) {
    case DocNode::Kind::Null: return "nothing";
    case DocNode::Kind::Scalar: return "\"" + node.text + "\"";
    case DocNode::Kind::Sequence: return "a list";
    case DocNode::Kind::Map: return "a mapping";
    }
    return "";
}

LoadError YamlDocument::errorAt(const DocNode& at, std::string message) const {
    LoadError e;
    e.file = file;
    e.line = at.line > 0 ? at.line : 1;
    e.column = at.line > 0 ? at.column : 1;
    e.message = std::move(message);
    return e;
}

namespace {
// A document refused as a whole; a file-wide error points at its start.
YamlDocument refused(std::string file, int line, std::string message) {
    YamlDocument doc;
    doc.file = std::move(file);
    doc.errors.push_back({doc.file, line, line > 0 ? 1 : 0, "", "", std::move(message)});
    doc.complete = false;
    return doc;
}


bool hasScalarAt(const DocNode& node, int line, int column) {
    if (node.isScalar()) return node.line == line && node.column == column;
    for (const DocNode& item : node.items)
        if (item.line <= line && hasScalarAt(item, line, column)) return true;
    return false;
}

// yaml-cpp ends a quoted text that is never closed at the end of the file, so the objects after
// the quote would silently become part of one text. The line scan and the tree must agree that
// a scalar starts at that quote.
void refuseUnclosedQuote(std::string_view text, YamlDocument& doc) {
    const yaml_detail::QuotePlace quote = yaml_detail::unclosedQuote(text);
    if (quote.line == 0 || !hasScalarAt(doc.root, quote.line, quote.column)) return;
    LoadError e;
    e.file = doc.file;
    e.line = quote.line;
    e.column = quote.column;
    e.message = std::string(quote.quote == '"' ? "a double" : "a single") +
                "-quoted text starts here and is never closed (the rest of the file would be read as its text)";
    doc.errors.push_back(std::move(e));
}
void refuseInvalidUtf8(std::string_view text, YamlDocument& doc) {
    const Utf8Check check = checkUtf8(text, kMaxListedErrors);
    for (const Utf8Problem& p : check.first) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", p.byte);
        doc.errors.push_back({doc.file, p.line, p.column, "", "", std::string("not UTF-8 (byte ") + hex + "): scene files are UTF-8 text"});
    }
    // The rest are counted, not kept: a binary file has millions.
    if (check.total > check.first.size()) {
        const Utf8Problem& last = check.first.back();
        doc.errors.push_back({doc.file, last.line, last.column, "", "",
                              "and " + std::to_string(check.total - check.first.size()) + " more places after this that are not UTF-8"});
    }
}
} // namespace

YamlDocument readYaml(std::string_view text, std::string file) {
    if (text.size() > kMaxFileBytes) return refused(std::move(file), 1, "the file is larger than 8 MiB");
    YamlDocument doc;
    doc.file = std::move(file);
    if (!yaml_detail::readInParallel(text, doc)) {
        yaml_detail::TreeBuilder builder(doc, 1, 0);
        doc.complete = yaml_detail::parseEvents(text, builder);
    }
    if (doc.complete) refuseUnclosedQuote(text, doc);
    refuseInvalidUtf8(text, doc);
    return doc;
}

YamlDocument readYamlFile(const std::filesystem::path& path, std::string file) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) return refused(std::move(file), 0, "cannot read the file");
    if (bytes > kMaxFileBytes) return refused(std::move(file), 1, "the file is larger than 8 MiB");
    // At most one byte more than the limit, in case the file grew since its size was read.
    std::string text(static_cast<std::size_t>(bytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return readYaml(text, std::move(file));
}

} // namespace sw
