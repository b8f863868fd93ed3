#pragma once
// The event side of reading YAML: a yaml-cpp event handler that builds DocNode trees and applies
// the limits of yaml_tree.h. Shared by the whole-file reader and the parallel one.
#include <string_view>
#include <vector>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/mark.h>

#include "platform/reflect/yaml_tree.h"

namespace sw::yaml_detail {

// A node that stands for a run of lines read separately: where it sits in the tree, by the index
// of each step down from the root.
struct Placeholder {
    int chunk = 0;
    int depth = 0;                      // containers above it
    std::vector<std::size_t> indexPath; // from the root to the placeholder
    bool inBlockSequence = false;
    int sequenceColumn = 0;             // 1-based column of that sequence's "-"
};

class TreeBuilder final : public YAML::EventHandler {
public:
    // Reads text whose first line is line `firstLine` of the file, nested `baseDepth` containers
    // deep. A scalar tagged `placeholderTag` (when not empty) becomes a recorded placeholder.
    TreeBuilder(YamlDocument& doc, int firstLine, int baseDepth, std::string_view placeholderTag = {});

    int documents() const { return documents_; }
    const std::vector<Placeholder>& placeholders() const { return placeholders_; }
    YAML::EmitterStyle::value rootStyle() const { return rootStyle_; }
    bool reportedDepth() const { return reportedDepth_; }

    void OnDocumentStart(const YAML::Mark& mark) override;
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override;
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override;
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor, const std::string& value) override;
    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor, YAML::EmitterStyle::value style) override;
    void OnSequenceEnd() override { close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor, YAML::EmitterStyle::value style) override;
    void OnMapEnd() override { close(); }

    void error(const YAML::Mark& mark, std::string message);

private:
    struct Open {
        DocNode node;
        YAML::EmitterStyle::value style;
    };
    DocNode node(DocNode::Kind kind, const YAML::Mark& mark) const;
    YAML::Mark markOf(const DocNode& n) const;
    bool ignoring() const { return documents_ > 1 || skipDepth_ > 0; }
    void checkProperties(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor);
    void open(DocNode::Kind kind, const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor, YAML::EmitterStyle::value style);
    void close();
    void add(DocNode n);
    void tidyMap(DocNode& map);

    YamlDocument& doc_;
    int firstLine_;
    int baseDepth_;
    std::string_view placeholderTag_;
    std::vector<Open> stack_;
    int documents_ = 0;
    int skipDepth_ = 0;   // containers entered below the nesting limit, ignored
    bool reportedDepth_ = false;
    YAML::EmitterStyle::value rootStyle_ = YAML::EmitterStyle::Default;
    std::vector<Placeholder> placeholders_;
};

// Runs yaml-cpp's event parser over `text` into `builder`, up to a second document (read only to
// say that it is one too many). A syntax error becomes an error and returns false.
bool parseEvents(std::string_view text, TreeBuilder& builder);

} // namespace sw::yaml_detail
