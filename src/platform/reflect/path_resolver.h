#pragma once
// Object paths in scene files: absolute (/GamePlay/Level1/Crane/Hook, the first word naming a root
// object) or relative to the object that holds the field (../Hook, Arm/Hook, "." for itself). A
// step that two siblings of the same name could take is refused: the path can't tell them apart.
#include <string>
#include <string_view>
#include <unordered_map>

namespace sw {

class Object;
class Scene;

// Where absolute paths start: at the roots of a scene, or at the root of a template, whose paths
// name it as the template file does even where an instance renames it.
struct PathScope {
    const Scene* scene = nullptr;
    Object* root = nullptr;
    std::string rootName;
};

struct PathLookup {
    Object* object = nullptr;
    std::string error;   // why, when there is no object
};

class PathResolver {
public:
    // Looking children up by name through an index pays once every object exists (the second
    // pass); while objects are still being added it must be off.
    explicit PathResolver(bool indexChildren) : indexChildren_(indexChildren) {}

    PathLookup find(std::string_view path, Object& from, const PathScope& scope);

private:
    struct Step {
        Object* object = nullptr;
        bool ambiguous = false;
    };
    Step child(const Object& parent, std::string_view name);
    Step root(const PathScope& scope, std::string_view name);

    bool indexChildren_;
    // Children by name, for parents with many: nullptr-keyed by the scene for its roots.
    std::unordered_map<const void*, std::unordered_map<std::string_view, Step>> index_;
};

} // namespace sw
