#pragma once
// Builds object trees from scene and template files in two passes: the first creates every object
// and component and sets every value; the second finds references by path, once every object
// exists, so that a reference may point further down the file. Errors go to one list; building
// goes on past each, so that the list is complete.
#include <deque>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/reflect/field_reader.h"
#include "platform/reflect/load_error.h"
#include "platform/reflect/path_resolver.h"
#include "platform/reflect/yaml_tree.h"

namespace sw {

class Component;
class Object;
class Scene;
class TemplateLibrary;

class SceneBuilder {
public:
    SceneBuilder(TemplateLibrary& templates, std::vector<LoadError>& errors);

    // First pass: the objects of a scene file, as roots of `scene`.
    void buildScene(const YamlDocument& doc, Scene& scene);
    // First pass: the object of a template file, as the root of `holder`.
    Object* buildTemplate(const YamlDocument& doc, Scene& holder);
    // Second pass, and the checks of the values each class makes.
    void resolveReferences();

private:
    class FieldScope;
    // The file being read and where its absolute paths start.
    struct Context {
        const YamlDocument* doc;
        const PathScope* scope;
    };
    // A component whose values its class checks once the scene is built.
    struct Checked {
        Component* component;
        const DocNode* node;
        Context context;
    };
    struct Pending {
        RefRequest request;
        Component* component;
        const FieldInfo* field;
        Context context;
        int generation;
    };

    Object* buildObject(const DocNode& node, Object* parent, Scene* scene, const Context& cx);
    Object* buildInstance(const DocNode& node, Object* parent, Scene* scene, const Context& cx);
    void buildComponent(const DocNode& node, Object& object, const Context& cx);
    void applyComponent(const DocNode& node, Component& component, const Context& cx, bool isOverride);
    void applySettings(const DocNode& node, Object& object, const Context& cx);
    void applyTransform(const DocNode& node, Object& object, const Context& cx);
    void applyOverrides(const DocNode& list, Object& root, const Context& cx);
    std::string nameOf(const DocNode& node, const DocNode* given, const Object* parent, const Context& cx);
    void checkKeys(const DocNode& map, const Object* object, const Context& cx,
                   std::initializer_list<const char*> keys, const char* what);
    void resolve(const Pending& p, PathResolver& resolver);

    void report(const Context& cx, const DocNode& at, const Object* object, std::string field, std::string message);
    void report(const Context& cx, const DocNode& at, std::string objectPath, std::string field, std::string message);
    int generation(const Component& c, const FieldInfo& f) const;

    TemplateLibrary& templates_;
    std::vector<LoadError>& errors_;
    std::deque<PathScope> scopes_;   // stable addresses: pending references point at them
    std::vector<Pending> pending_;
    std::vector<Checked> checked_;
    // Fields written again by an override: references read before it are stale.
    std::map<std::pair<const Component*, const FieldInfo*>, int> generations_;
    std::set<std::string> reportedTemplates_;
    PathResolver firstPassPaths_{false};
};

} // namespace sw
