// Reading a large file in pieces. A scene's bulk is one long block list (the objects of a level, or
// the children of one root), whose items can be read apart from each other. A quick pass over the
// lines finds the longest such list; its items but the last are cut into chunks of whole items that
// a thread per core reads, and a skeleton of the file, with one tagged placeholder item per chunk,
// is read to put them in place. Nothing is trusted: the skeleton and every chunk must read without
// error, each placeholder must land as an item of a block list at the list's column, and each chunk
// must read as one block list of exactly the items the line pass counted. Anything else, including
// any error in the file, falls back to reading the whole file at once, which gives the exact errors.
#include "platform/reflect/yaml_split.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>

#include <sched.h>

#include "platform/reflect/yaml_events.h"

namespace sw::yaml_detail {

namespace {

constexpr std::string_view kPlaceholderTag = "!sw-chunk";

struct Line {
    std::size_t begin = 0;   // offset of the first character
    std::size_t end = 0;     // offset after the newline
    int indent = 0;
    bool clean = false;      // starts outside flow collections, quoted and block scalars
    bool blank = false;      // only spaces or a comment
    bool item = false;       // "- ..." or "-"
};

// The lexical state that can carry over from one line to the next.
struct LineState {
    int flowDepth = 0;
    char quote = 0;
    int blockScalarIndent = -1;   // content lines are indented more than this
    std::size_t quoteOpenedAt = std::string_view::npos;   // in the line last scanned, if it opened one
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Characters that can change the lexical state; the rest only end a node's start.
const std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> special{};
    for (const unsigned char c : std::string_view(" \t\r\"'#-?:|>[]{},&!*")) special[c] = true;
    return special;
}();

// Follows quotes, flow brackets, comments and block scalar headers through one line's content.
void scanContent(std::string_view s, int indent, LineState& st) {
    bool nodeStart = st.quote == 0;
    for (std::size_t p = 0; p < s.size(); ++p) {
        if (st.quote == '"') {
            p = s.find_first_of("\"\\", p);
            if (p == std::string_view::npos) return;
            if (s[p] == '\\') ++p;
            else st.quote = 0;
            continue;
        }
        if (st.quote == '\'') {
            p = s.find('\'', p);
            if (p == std::string_view::npos) return;
            if (p + 1 < s.size() && s[p + 1] == '\'') ++p;
            else st.quote = 0;
            continue;
        }
        const char c = s[p];
        if (!kSpecial[static_cast<unsigned char>(c)]) {
            nodeStart = false;
            while (p + 1 < s.size() && !kSpecial[static_cast<unsigned char>(s[p + 1])]) ++p;
            continue;
        }
        const char next = p + 1 < s.size() ? s[p + 1] : '\n';
        if (isSpace(c)) continue;
        if (c == '#' && (p == 0 || isSpace(s[p - 1]))) return;
        const bool endsToken = isSpace(next) || next == '\n';
        if ((c == '-' || c == '?' || c == ':') && (endsToken || (st.flowDepth > 0 && c == ':'))) {
            nodeStart = true;
        } else if (nodeStart && (c == '"' || c == '\'')) {
            st.quote = c;
            st.quoteOpenedAt = p;
            nodeStart = false;
        } else if (nodeStart && st.flowDepth == 0 && (c == '|' || c == '>')) {
            st.blockScalarIndent = indent;
            return;
        } else if ((c == '[' || c == '{') && (nodeStart || st.flowDepth > 0)) {
            ++st.flowDepth;
            nodeStart = true;
        } else if ((c == ']' || c == '}') && st.flowDepth > 0) {
            --st.flowDepth;
            nodeStart = false;
        } else if (c == ',' && st.flowDepth > 0) {
            nodeStart = true;
        } else if ((c == '&' || c == '!' || c == '*') && nodeStart) {
            while (p + 1 < s.size() && !isSpace(s[p + 1])) ++p;
            nodeStart = c != '*';
        } else {
            nodeStart = false;
        }
    }
}

// Splits the text into lines and classifies them; false when a line is indented with a tab or a
// directive line starts the file, which the cut does not handle. `quote`, when given, is set to
// where a quoted scalar that the text never closes opens.
bool scanLines(std::string_view text, std::vector<Line>& lines, QuotePlace* quote = nullptr) {
    LineState st;
    bool cuttable = true;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t nl = text.find('\n', at);
        Line line;
        line.begin = at;
        line.end = nl == std::string_view::npos ? text.size() : nl + 1;
        const std::string_view s = text.substr(at, (nl == std::string_view::npos ? text.size() : nl) - at);
        at = line.end;
        std::size_t content = s.find_first_not_of(' ');
        line.indent = static_cast<int>(content == std::string_view::npos ? s.size() : content);
        const std::string_view rest = content == std::string_view::npos ? std::string_view{} : s.substr(content);
        line.blank = rest.empty() || rest[0] == '#' || rest.find_first_not_of(" \t\r") == std::string_view::npos;
        if (!rest.empty() && rest[0] == '\t') cuttable = false;
        if (st.blockScalarIndent >= 0) {
            if (line.blank || line.indent > st.blockScalarIndent) {
                lines.push_back(line);
                continue;
            }
            st.blockScalarIndent = -1;
        }
        line.clean = st.flowDepth == 0 && st.quote == 0;
        if (line.clean && !rest.empty() && rest[0] == '%') cuttable = false;
        line.item = line.clean && !rest.empty() && rest[0] == '-' && (rest.size() == 1 || isSpace(rest[1]));
        st.quoteOpenedAt = std::string_view::npos;
        scanContent(rest, line.indent, st);
        if (quote && st.quote && st.quoteOpenedAt != std::string_view::npos)
            *quote = {static_cast<int>(lines.size()) + 1, line.indent + static_cast<int>(st.quoteOpenedAt) + 1, st.quote};
        lines.push_back(line);
    }
    if (quote && !st.quote) *quote = {};
    return cuttable;
}

struct Run {
    int indent = 0;
    std::vector<std::size_t> items;   // line indices of the items' first lines
    std::size_t endLine = 0;          // the first line after the run
};

// The block list with the most text, found by following which lists are open at each line.
Run longestRun(const std::vector<Line>& lines, std::string_view text) {
    Run best;
    std::size_t bestBytes = 0;
    std::vector<Run> open;
    auto closeTo = [&](int indent, bool inclusive, std::size_t lineIndex) {
        while (!open.empty() && (open.back().indent > indent || (inclusive && open.back().indent == indent))) {
            Run r = std::move(open.back());
            open.pop_back();
            r.endLine = lineIndex;
            const std::size_t end = lineIndex < lines.size() ? lines[lineIndex].begin : text.size();
            const std::size_t bytes = end - lines[r.items.front()].begin;
            if (r.items.size() >= 3 && bytes > bestBytes) {
                bestBytes = bytes;
                best = std::move(r);
            }
        }
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        if (!l.clean || l.blank) continue;
        if (l.item) {
            closeTo(l.indent, false, i);
            if (!open.empty() && open.back().indent == l.indent) open.back().items.push_back(i);
            else open.push_back({l.indent, {i}, 0});
        } else {
            closeTo(l.indent, true, i);
        }
    }
    closeTo(-1, true, lines.size());
    return best;
}

struct Chunk {
    std::size_t firstLine = 0, endLine = 0;   // line indices; endLine is the next item's first line
    std::size_t items = 0;
    YamlDocument doc;
};

// Cuts the run's items, all but the last, into chunks near equal shares of their text. The last
// item stays in the skeleton, where it is read with what follows the run.
std::vector<Chunk> cutRun(const Run& run, const std::vector<Line>& lines, const SplitOptions& options) {
    std::vector<Chunk> chunks;
    const std::size_t cuttable = run.items.size() - 1;
    const std::size_t begin = lines[run.items.front()].begin, end = lines[run.items.back()].begin;
    const std::size_t wanted = std::min<std::size_t>((end - begin) / std::max<std::size_t>(options.chunkBytes, 1), cuttable);
    if (wanted < 2) return chunks;
    for (std::size_t item = 0, k = 0; item < cuttable; ++k) {
        Chunk c;
        c.firstLine = run.items[item];
        const std::size_t target = begin + (end - begin) * (k + 1) / wanted;
        std::size_t next = item + 1;
        while (next < cuttable && lines[run.items[next]].begin < target) ++next;
        c.endLine = run.items[next];
        c.items = next - item;
        item = next;
        chunks.push_back(std::move(c));
    }
    return chunks;
}

// A chunk and, after it, the first line of the item that follows it in the file: yaml-cpp's
// verdict on the chunk's last lines can depend on the tokens that come next, so it sees the same
// ones as in the whole file. That item, read only in part, is dropped.
bool readChunk(Chunk& c, std::string_view text, const std::vector<Line>& lines, int indent, int depth) {
    const std::size_t from = lines[c.firstLine].begin;
    TreeBuilder builder(c.doc, static_cast<int>(c.firstLine) + 1, depth);
    if (!parseEvents(text.substr(from, lines[c.endLine].end - from), builder)) return false;
    const bool fits = c.doc.errors.empty() && builder.documents() == 1 && c.doc.root.isSequence() &&
                      builder.rootStyle() == YAML::EmitterStyle::Block && c.doc.root.column == indent + 1 &&
                      c.doc.root.items.size() == c.items + 1;
    if (fits) c.doc.root.items.pop_back();
    return fits;
}

bool placeholdersFit(const std::vector<Placeholder>& found, std::size_t chunks, int indent) {
    if (found.size() != chunks) return false;
    for (std::size_t k = 0; k < found.size(); ++k) {
        const Placeholder& p = found[k];
        if (p.chunk != static_cast<int>(k) || !p.inBlockSequence || p.sequenceColumn != indent + 1) return false;
        if (p.indexPath.size() != found[0].indexPath.size() ||
            !std::equal(p.indexPath.begin(), p.indexPath.end() - 1, found[0].indexPath.begin()) ||
            p.indexPath.back() != found[0].indexPath.back() + k)
            return false;
    }
    return true;
}

void shiftLinesAfter(DocNode& node, int line, int by) {
    if (node.line > line) node.line += by;
    for (DocNode& item : node.items) shiftLinesAfter(item, line, by);
}

} // namespace

QuotePlace unclosedQuote(std::string_view text) {
    std::vector<Line> lines;
    QuotePlace quote;
    scanLines(text, lines, &quote);
    return quote;
}

namespace {
// The cores this process may run on: fewer than the machine has under taskset or in a container.
unsigned usableCores() {
#ifdef __EMSCRIPTEN__
    // The page runs on one thread.
    return 1;
#else
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
#endif
}
} // namespace

bool readInParallel(std::string_view text, YamlDocument& doc, const SplitOptions& options) {
    if (text.size() < options.minBytes || text.find(kPlaceholderTag) != std::string_view::npos) return false;
    // On one core the pieces would only add the work of cutting and joining them.
    const unsigned cores = options.maxThreads ? options.maxThreads : usableCores();
    if (cores < 2) return false;
    std::vector<Line> lines;
    if (!scanLines(text, lines)) return false;
    const Run run = longestRun(lines, text);
    if (run.items.size() < 3) return false;
    std::vector<Chunk> chunks = cutRun(run, lines, options);
    if (chunks.empty()) return false;

    // The skeleton: the file with the chunks' lines replaced by one placeholder item each. Lines
    // after them move up by the lines they lose; their numbers are put right once it is read.
    const std::size_t cutBegin = lines[chunks.front().firstLine].begin, cutEnd = lines[chunks.back().endLine].begin;
    std::string skeleton(text.substr(0, cutBegin));
    for (std::size_t k = 0; k < chunks.size(); ++k)
        skeleton.append(static_cast<std::size_t>(run.indent), ' ').append("- ").append(kPlaceholderTag).append(" " + std::to_string(k) + "\n");
    skeleton.append(text.substr(cutEnd));
    YamlDocument skeletonDoc;
    skeletonDoc.file = doc.file;
    TreeBuilder skeletonBuilder(skeletonDoc, 1, 0, kPlaceholderTag);
    const bool skeletonRead = parseEvents(skeleton, skeletonBuilder);
    const std::vector<Placeholder>& found = skeletonBuilder.placeholders();
    if (!skeletonRead || !skeletonDoc.errors.empty() || skeletonBuilder.documents() != 1 ||
        !placeholdersFit(found, chunks.size(), run.indent))
        return false;
    const int lastPlaceholderLine = static_cast<int>(chunks.front().firstLine + chunks.size());
    shiftLinesAfter(skeletonDoc.root, lastPlaceholderLine,
                    static_cast<int>(chunks.back().endLine - chunks.front().firstLine - chunks.size()));

    // More chunks than threads, taken in turn, so that a thread slowed by other work on the
    // machine holds up no more than one small chunk.
    std::atomic<bool> failed = false;
    std::atomic<std::size_t> nextChunk = 0;
    const auto readChunks = [&] {
        for (std::size_t k = nextChunk++; k < chunks.size() && !failed; k = nextChunk++) {
            chunks[k].doc.file = doc.file;
            bool ok = false;
            try {
                ok = readChunk(chunks[k], text, lines, run.indent, found[k].depth - 1);
            } catch (...) {
                ok = false;
            }
            if (!ok) failed = true;
        }
    };
    std::vector<std::thread> workers;
    try {
        for (std::size_t t = 0; t < std::min<std::size_t>(cores, chunks.size()); ++t) workers.emplace_back(readChunks);
    } catch (const std::system_error&) {
        failed = true;   // no more threads to be had: read the file whole
    }
    for (std::thread& t : workers) t.join();
    if (failed) return false;

    // The chunks' items in place of the placeholders.
    DocNode* list = &skeletonDoc.root;
    const std::vector<std::size_t>& path = found[0].indexPath;
    for (std::size_t step = 0; step + 1 < path.size(); ++step) list = &list->items[path[step]];
    const std::size_t first = path.back();
    std::vector<DocNode> items;
    items.reserve(list->items.size() + run.items.size());
    std::move(list->items.begin(), list->items.begin() + static_cast<std::ptrdiff_t>(first), std::back_inserter(items));
    for (Chunk& c : chunks) std::move(c.doc.root.items.begin(), c.doc.root.items.end(), std::back_inserter(items));
    std::move(list->items.begin() + static_cast<std::ptrdiff_t>(first + chunks.size()), list->items.end(), std::back_inserter(items));
    list->items = std::move(items);
    doc.root = std::move(skeletonDoc.root);
    doc.complete = true;
    return true;
}

} // namespace sw::yaml_detail
