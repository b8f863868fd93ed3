/*
 * Turns load errors into text, singly with their place or as a report that lists them up to a
 * limit and counts the rest, and sorts them by file and position.
 */
#include "platform/reflect/load_error.h"

#include <algorithm>
#include <map>

namespace sw {

std::string LoadError::text() const {
    std::string out = file;
    if (line > 0) out += ":" + std::to_string(line) + ":" + std::to_string(column);
    out += ": ";
    if (!object.empty()) out += object + ": ";
    if (!field.empty()) out += field + ": ";
    return out + message;
}

void sortErrors(std::vector<LoadError>& errors) {
    std::map<std::string, std::size_t> fileOrder;
    // emplace ignores a file already seen, so files b, b, a get 0 and 1 and keep the order in
    // which they first appear, not the alphabet's.
    for (const LoadError& e : errors) fileOrder.emplace(e.file, fileOrder.size());
    // Stable, so errors at one position keep the order they were given in.
    std::stable_sort(errors.begin(), errors.end(), [&](const LoadError& a, const LoadError& b) {
        const std::size_t fa = fileOrder[a.file], fb = fileOrder[b.file];
        if (fa != fb) return fa < fb;
        if (a.line != b.line) return a.line < b.line;
        return a.column < b.column;
    });
}

std::string errorReport(const std::string& file, const std::vector<LoadError>& errors) {
    std::string out = file + " has " + std::to_string(errors.size()) + (errors.size() == 1 ? " error:" : " errors:");
    for (std::size_t i = 0; i < errors.size() && i < kMaxListedErrors; ++i) out += "\n" + errors[i].text();
    if (errors.size() > kMaxListedErrors) out += "\nand " + std::to_string(errors.size() - kMaxListedErrors) + " more";
    return out;
}

} // namespace sw
