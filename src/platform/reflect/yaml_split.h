#pragma once
// Large scene files are read in parallel: yaml-cpp spends about two microseconds per node, so a
// scene of ten thousand objects takes most of a second on one core. See yaml_split.cpp.
#include <string_view>

#include "platform/reflect/yaml_tree.h"

namespace sw::yaml_detail {

struct SplitOptions {
    std::size_t minBytes = 256u << 10;   // smaller files are read whole
    std::size_t chunkBytes = 64u << 10;  // the text of one chunk
    unsigned maxThreads = 0;             // 0: one per core
};

// Reads `text` in pieces when it is large and has a long list to cut, and the pieces read cleanly;
// returns false when `doc` is untouched and the text should be read whole (which also gives the
// exact errors of a file that has any).
bool readInParallel(std::string_view text, YamlDocument& doc, const SplitOptions& options = {});

// Where a quoted scalar opens that the text never closes (yaml-cpp takes the rest of the file as
// its text); line 0 when every quote is closed.
struct QuotePlace {
    int line = 0, column = 0;   // 1-based
    char quote = 0;             // '"' or '\''
};
QuotePlace unclosedQuote(std::string_view text);

} // namespace sw::yaml_detail
