/*
 * Finds an object by a slash-separated path, starting at the roots of a scope or at the object
 * that holds the reference. find checks the form of the path, takes the first word of an absolute
 * one through root, then walks the remaining steps through child. Both return an empty Step for no
 * match and flag a name that two siblings share; find turns either into an error text. With
 * indexing on, a long sibling list goes into index_ once and is not refreshed, so names and
 * children must stay as they are while such a resolver is in use.
 */
#include "platform/reflect/path_resolver.h"

#include <memory>

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sw {

namespace {
// Below this many siblings a scan is as quick as an index.
constexpr std::size_t kIndexFrom = 8;

// Goes on after the first match, because a second one has to mark the result ambiguous.
template <class List>
void addMatches(const List& objects, std::string_view name, Object*& found, bool& ambiguous) {
    for (const std::unique_ptr<Object>& o : objects) {
        if (o->name != name) continue;
        if (found) ambiguous = true;
        else found = o.get();
    }
}

// Refuses "", "/", "Arm/" and "Arm//Hook", so the loop in find never meets an empty step.
bool wellFormed(std::string_view path) {
    return !path.empty() && path != "/" && path.back() != '/' && path.find("//") == std::string_view::npos;
}
} // namespace

PathResolver::Step PathResolver::child(const Object& parent, std::string_view name) {
    const auto& children = parent.children();
    if (!indexChildren_ || children.size() < kIndexFrom) {
        Step s;
        addMatches(children, name, s.object, s.ambiguous);
        return s;
    }
    auto [it, fresh] = index_.try_emplace(&parent);
    if (fresh)
        for (const auto& c : children) {
            // The key is a view of the child's own name, so renaming the child would leave the
            // index pointing at changed text.
            auto [entry, added] = it->second.try_emplace(c->name, Step{c.get(), false});
            if (!added) entry->second.ambiguous = true;
        }
    auto found = it->second.find(name);
    return found == it->second.end() ? Step{} : found->second;
}

PathResolver::Step PathResolver::root(const PathScope& scope, std::string_view name) {
    if (!scope.scene) return name == scope.rootName ? Step{scope.root, false} : Step{};
    const auto& roots = scope.scene->roots();
    if (!indexChildren_ || roots.size() < kIndexFrom) {
        Step s;
        addMatches(roots, name, s.object, s.ambiguous);
        return s;
    }
    auto [it, fresh] = index_.try_emplace(scope.scene);
    if (fresh)
        for (const auto& r : roots) {
            auto [entry, added] = it->second.try_emplace(r->name, Step{r.get(), false});
            if (!added) entry->second.ambiguous = true;
        }
    auto found = it->second.find(name);
    return found == it->second.end() ? Step{} : found->second;
}

PathLookup PathResolver::find(std::string_view path, Object& from, const PathScope& scope) {
    // Messages are made only on failure: the second pass looks up every reference of a scene.
    const auto written = [&] { return std::string(path); };
    if (!wellFormed(path)) return {nullptr, "bad path \"" + written() + "\""};
    Object* at = &from;
    std::string_view rest = path;
    if (path[0] == '/') {
        rest.remove_prefix(1);
        const std::size_t slash = rest.find('/');
        // For "/Canvas/Menu" first is "Canvas" and rest becomes "Menu". For "/Canvas" slash is
        // npos, so first takes the whole word, rest ends up empty and the root itself is the
        // answer.
        const std::string_view first = rest.substr(0, slash);
        const Step r = root(scope, first);
        if (r.ambiguous)
            return {nullptr, "path " + written() + " is ambiguous: there are two root objects named " + std::string(first)};
        if (!r.object) {
            if (scope.scene) return {nullptr, "no object at " + written() + " (there is no root object " + std::string(first) + ")"};
            return {nullptr, "no object at " + written() + " (paths in a template start at its root, /" + scope.rootName + ")"};
        }
        at = r.object;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (step == ".") continue;
        // From /Level/Crane/Arm, "../Hook" moves up to /Level/Crane and then looks for its child
        // Hook. Going up from a root fails.
        if (step == "..") {
            if (!at->parent()) return {nullptr, "no object at " + written() + " (the nearest is " + at->path() + ")"};
            at = at->parent();
            continue;
        }
        const Step c = child(*at, step);
        if (c.ambiguous)
            return {nullptr, "path " + written() + " is ambiguous: " + at->path() + " has two children named " + std::string(step)};
        if (!c.object) return {nullptr, "no object at " + written() + " (the nearest is " + at->path() + ")"};
        at = c.object;
    }
    return {at, ""};
}

} // namespace sw
