#pragma once
// Templates: files of one object tree (assets/templates/NAME.yaml) that scenes place with
// overrides, and that code copies at run time with World::instantiate. A template is checked on its
// own when first used, as a non-live prototype tree; a template with errors is placed nowhere.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"
#include "platform/reflect/load_error.h"
#include "platform/reflect/yaml_tree.h"

namespace sw {

// The most objects one scene or template may make. Templates that place templates multiply: a
// few kilobytes of files can ask for billions of objects, so the count comes before the making.
inline constexpr std::uint64_t kMaxObjects = 1'000'000;

// How many objects a file's tree makes, and the chain of templates that makes the most of them
// ("Block -> Floor -> Room"; empty when no template is placed).
struct ObjectCount {
    std::uint64_t objects = 0;
    std::string chain;
};

// The error for a file whose tree would make more than kMaxObjects, at its first line.
LoadError tooManyObjects(const YamlDocument& doc, const ObjectCount& count);

// What a scene being built learns of a template it places.
struct TemplateUse {
    enum class State { Missing, Cycle, Broken, Ready };
    State state = State::Missing;
    const YamlDocument* doc = nullptr;               // Ready: the file to build an instance from
    const std::vector<LoadError>* errors = nullptr;  // Broken: the template's own errors
    std::string chain;                               // Cycle: "Crane -> Arm -> Crane"
};

class TemplateLibrary {
public:
    TemplateLibrary();
    // Templates from the files NAME.yaml of `folder`, named by file stem in messages as
    // folder/NAME.yaml. Files are read when first used.
    explicit TemplateLibrary(std::filesystem::path folder);
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    // A template given as text (tests, tools), named `file` in messages.
    void addText(std::string name, std::string text, std::string file);

    std::vector<std::string> names() const;
    bool has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    // The template's object tree, not live: copy it with World::instantiate. Null when the
    // template is unknown or has errors.
    const Object* prototype(std::string_view name);
    // The template's errors, in reading order (none for an unknown name).
    const std::vector<LoadError>& errors(std::string_view name);

    // Checks the template on first use (and the templates it places), then says how it stands.
    TemplateUse use(std::string_view name);

    // The objects a tree of a scene or template file makes, templates it places included (each
    // checked on first use); templates that can't be placed count nothing.
    ObjectCount countObjects(const DocNode& node);

private:
    struct Entry;
    void build(Entry& entry);

    std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries_;
    std::vector<std::string> building_;   // templates being checked, outermost first
};

} // namespace sw
