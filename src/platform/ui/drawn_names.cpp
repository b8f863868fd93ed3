/*
 * Judges a name in two steps, its spelling and then its place in the known list, and words the
 * error for the step that failed.
 */
#include "platform/ui/drawn_names.h"

#include <algorithm>

namespace sw {

namespace {
// An empty name passes, as there is no letter to refuse; checkDrawnName needs this to accept it.
bool wellFormed(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}
} // namespace

bool checkDrawnName(std::string_view name, std::string_view kind, const std::optional<std::vector<std::string>>& known,
                    std::string_view noneHint, std::string& error) {
    if (!wellFormed(name)) {
        error = "\"" + std::string(name) + "\" is not a " + std::string(kind) + " name (letters, digits, - and _)";
        return false;
    }
    // With no list set, the spelling alone decides; a list that is set but empty refuses every
    // name except the empty one.
    if (name.empty() || !known || std::find(known->begin(), known->end(), name) != known->end()) return true;
    error = "there is no " + std::string(kind) + " \"" + std::string(name) + "\"";
    if (known->empty() && !noneHint.empty()) error += " (" + std::string(noneHint) + ")";
    else error += "; the " + std::string(kind) + "s are " + listed(*known);
    return false;
}

} // namespace sw
