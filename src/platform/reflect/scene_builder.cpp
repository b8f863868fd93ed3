/*
 * Turns parsed YAML nodes into live objects and components, adding errors to one list instead of
 * stopping at the first. buildScene and buildTemplate open a path scope and walk the nodes through
 * buildObject, which passes instances to buildInstance and components to buildComponent.
 * References the field reader defers wait in pending_ until resolveReferences, called after the
 * walk, looks them up and then runs the classes' checks. Both queues hold plain pointers to nodes,
 * documents, components and scopes, so these must stay alive and in place until that call is done.
 */
#include "platform/reflect/scene_builder.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/reflect/field_text.h"
#include "platform/reflect/template_library.h"

namespace sw {

namespace {

// Binding is left out although resolve handles it too, so applyComponent does not report an
// omitted binding as a missing required reference.
bool isReference(FieldKind k) {
    return k == FieldKind::ObjectRef || k == FieldKind::TransformRef || k == FieldKind::ComponentRef;
}

// An index of -1 stands for the whole field. Index 2 of field hooks in class Crane gives
// Crane.hooks[2], and -1 gives Crane.hooks. The class is the component's own, also for a field its
// base declares.
std::string label(const Component& c, const FieldInfo& f, int index) {
    std::string out = c.type().name + "." + f.name;
    if (index >= 0) out += "[" + std::to_string(index) + "]";
    return out;
}

std::string fieldNames(const TypeInfo& type) {
    std::string names;
    for (const FieldInfo* f : type.allFields()) names += (names.empty() ? "" : ", ") + f->name;
    return names.empty() ? type.name + " has no fields" : type.name + " has " + names;
}

std::string componentNames(const Object& o) {
    std::string names;
    for (const auto& c : o.components()) names += (names.empty() ? "" : ", ") + c->type().name;
    return names.empty() ? "it has no components" : "it has " + names;
}

// Gives the path of an object that may not exist, so that an error can still name it: /Canvas and
// Help make /Canvas/Help, and no parent makes /Help.
std::string childPath(const Object* parent, const std::string& name) {
    return (parent ? parent->path() : "") + "/" + name;
}

} // namespace

// Reports and defers for one field of one component.
class SceneBuilder::FieldScope final : public FieldSink {
public:
    // Holds its arguments by reference and so lives for one readField call; what must last longer
    // is copied by defer.
    FieldScope(SceneBuilder& b, const Context& cx, Component& c, const FieldInfo& f) : b_(b), cx_(cx), c_(c), f_(f) {}
    void fieldError(const DocNode& at, int index, std::string message) override {
        b_.report(cx_, at, &c_.object(), label(c_, f_, index), std::move(message));
    }
    void defer(const RefRequest& request) override {
        // The request is stamped with the field's present generation. If an override writes the
        // field later, the numbers differ and resolveReferences drops this request.
        b_.pending_.push_back({request, &c_, &f_, cx_, b_.generation(c_, f_)});
    }

private:
    SceneBuilder& b_;
    const Context& cx_;
    Component& c_;
    const FieldInfo& f_;
};

// Reports under a fixed label, for the parts of a transform.
class KeyScope final : public FieldSink {
public:
    using Report = std::function<void(const DocNode&, std::string)>;
    explicit KeyScope(Report report) : report_(std::move(report)) {}
    // The item index is dropped because the fixed label already names the part, such as
    // transform.position.
    void fieldError(const DocNode& at, int, std::string message) override { report_(at, std::move(message)); }
    void defer(const RefRequest&) override { assert(false && "a transform holds no references"); }

private:
    Report report_;
};

SceneBuilder::SceneBuilder(TemplateLibrary& templates, std::vector<LoadError>& errors)
    : templates_(templates), errors_(errors) {}

// The path is taken at the moment of the report, so an error found before an instance is renamed
// shows the name the object had then.
void SceneBuilder::report(const Context& cx, const DocNode& at, const Object* object, std::string field, std::string message) {
    report(cx, at, object ? object->path() : std::string(), std::move(field), std::move(message));
}

// Takes the path as text because buildInstance also reports on instances that were not built. The
// node must belong to the document in cx, which turns it into a place in the file.
void SceneBuilder::report(const Context& cx, const DocNode& at, std::string objectPath, std::string field, std::string message) {
    LoadError e = cx.doc->errorAt(at, std::move(message));
    e.object = std::move(objectPath);
    e.field = std::move(field);
    errors_.push_back(std::move(e));
}

// A field that no override has written has no entry and counts as generation 0, the same number
// its first request was stamped with.
int SceneBuilder::generation(const Component& c, const FieldInfo& f) const {
    if (generations_.empty()) return 0;
    auto it = generations_.find({&c, &f});
    return it == generations_.end() ? 0 : it->second;
}

// Reports unknown keys and changes nothing else; callers carry on with the keys they know. The
// allowed keys appear in the message in the order given here.
void SceneBuilder::checkKeys(const DocNode& map, const Object* object, const Context& cx,
                             std::initializer_list<const char*> keys, const char* what) {
    for (std::size_t i = 0; i < map.size(); ++i) {
        const std::string& key = map.key(i).text;
        bool known = false;
        for (const char* k : keys) known = known || key == k;
        if (known) continue;
        std::string list;
        for (const char* k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
        report(cx, map.key(i), object, "", "unknown key \"" + key + "\" (" + what + " has " + list + ")");
    }
}

// ---- scene and template files ----

void SceneBuilder::buildScene(const YamlDocument& doc, Scene& scene) {
    // The scope is stored before any object is read, since deferred references copy its address
    // through cx.
    scopes_.push_back({&scene, nullptr, ""});
    const Context cx{&doc, &scopes_.back()};
    const DocNode& root = doc.root;
    if (root.isNull()) return report(cx, root, nullptr, "", "the file is empty: a scene file starts with objects:");
    if (!root.isMap()) return report(cx, root, nullptr, "", "expected a mapping with objects:, found " + describe(root));
    checkKeys(root, nullptr, cx, {"objects"}, "a scene file");
    const DocNode* objects = root.find("objects");
    if (!objects) return report(cx, root, nullptr, "", "a scene file needs objects: its list of objects");
    // A key objects: with no value is a valid empty scene, while leaving out the key is an error.
    if (objects->isNull()) return;
    if (!objects->isSequence()) return report(cx, *objects, nullptr, "objects", "expected a list of objects, found " + describe(*objects));
    for (const DocNode& item : objects->items) buildObject(item, nullptr, &scene, cx);
}

Object* SceneBuilder::buildTemplate(const YamlDocument& doc, Scene& holder) {
    // The root does not exist yet, so the scope starts empty. References read meanwhile hold its
    // address and see root and rootName once they are filled in below.
    scopes_.push_back({nullptr, nullptr, ""});
    PathScope& scope = scopes_.back();
    const Context cx{&doc, &scope};
    if (doc.root.isNull()) {
        report(cx, doc.root, nullptr, "", "the file is empty: a template file is one object (name:, components:, children:)");
        return nullptr;
    }
    // The result is null when the node is not a mapping or is an instance that could not be built;
    // the reason is then already in the list.
    Object* root = buildObject(doc.root, nullptr, &holder, cx);
    if (root) {
        scope.root = root;
        scope.rootName = root->name;
    }
    return root;
}

// ---- objects ----

std::string SceneBuilder::nameOf(const DocNode& node, const DocNode* given, const Object* parent, const Context& cx) {
    // A missing or bad name costs an error but not the object: under the fallback name its
    // components and children are still built and their errors found.
    const std::string fallback = "Object";
    if (!given) {
        report(cx, node, parent, "", "an object needs a name");
        return fallback;
    }
    if (!given->isScalar() || given->text.empty()) {
        report(cx, *given, parent, "name", "expected a name, found " + describe(*given));
        return fallback;
    }
    const std::string& name = given->text;
    // Such names could not be written in a path: / parts the steps, : starts the class name that
    // resolve cuts off, and . and .. are steps themselves.
    if (name.find_first_of("/:") != std::string::npos || name == "." || name == "..") {
        report(cx, *given, parent, "name", "bad name \"" + name + "\" (a name has no / or :, and is not . or ..)");
        return fallback;
    }
    return name;
}

// With a parent the object becomes its child and scene is not used, so children are built with a
// null scene. Without a parent, scene must be set. Returns null after reporting when nothing could
// be built.
Object* SceneBuilder::buildObject(const DocNode& node, Object* parent, Scene* scene, const Context& cx) {
    if (!node.isMap()) {
        report(cx, node, parent, "", "expected an object (a mapping), found " + describe(node));
        return nullptr;
    }
    if (node.find("template")) return buildInstance(node, parent, scene, cx);
    const std::string name = nameOf(node, node.find("name"), parent, cx);
    Object& o = parent ? parent->addChild(name) : scene->createRoot(name);
    // A node with a template key has already gone to buildInstance; the key is listed here so that
    // the message about an unknown key mentions it.
    checkKeys(node, &o, cx, {"name", "tag", "layer", "active", "transform", "components", "children", "template"}, "an object");
    applySettings(node, o, cx);
    // An empty components: or children: counts as no items; a value of another kind is an error,
    // and the object is kept all the same.
    if (const DocNode* components = node.find("components")) {
        if (components->isSequence()) {
            for (const DocNode& c : components->items) buildComponent(c, o, cx);
        } else if (!components->isNull()) {
            report(cx, *components, &o, "components", "expected a list of components, found " + describe(*components));
        }
    }
    if (const DocNode* children = node.find("children")) {
        if (children->isSequence()) {
            for (const DocNode& c : children->items) buildObject(c, &o, nullptr, cx);
        } else if (!children->isNull()) {
            report(cx, *children, &o, "children", "expected a list of objects, found " + describe(*children));
        }
    }
    return &o;
}

// Touches only the settings whose keys are present, which lets new objects, instances and
// overrides share it. With layer 2 in a template, an instance that says layer: 5 ends with 5, and
// one without the key keeps 2.
void SceneBuilder::applySettings(const DocNode& node, Object& o, const Context& cx) {
    std::string why;
    if (const DocNode* tag = node.find("tag")) {
        if (tag->isScalar() && !tag->text.empty()) o.tag = tag->text;
        else report(cx, *tag, &o, "tag", "expected a tag, found " + describe(*tag));
    }
    if (const DocNode* layer = node.find("layer")) {
        if (!layer->isScalar()) report(cx, *layer, &o, "layer", "expected a whole number, found " + describe(*layer));
        else if (!parseInt(layer->text, o.layer, why)) report(cx, *layer, &o, "layer", why);
    }
    if (const DocNode* active = node.find("active")) {
        bool value = true;
        if (!active->isScalar()) report(cx, *active, &o, "active", "expected true or false, found " + describe(*active));
        else if (!parseBool(active->text, value, why)) report(cx, *active, &o, "active", why);
        else o.setActive(value);
    }
    if (const DocNode* transform = node.find("transform")) applyTransform(*transform, o, cx);
}

void SceneBuilder::applyTransform(const DocNode& node, Object& o, const Context& cx) {
    // An empty transform: is an error, unlike an empty components:, because there is no separate
    // test for null.
    if (!node.isMap()) return report(cx, node, &o, "transform", "expected a mapping of position, rotation and scale, found " + describe(node));
    for (std::size_t i = 0; i < node.size(); ++i) {
        const std::string& part = node.key(i).text;
        const std::string where = "transform." + part;
        if (part != "position" && part != "rotation" && part != "scale") {
            report(cx, node.key(i), &o, "transform", "unknown key \"" + part + "\" (a transform has position, rotation, scale)");
            continue;
        }
        Transform& t = o.transform();
        // Starts from the object's present value, so that whatever readVec3 leaves unwritten after
        // an error is set back unchanged below.
        glm::vec3 v = part == "position" ? t.localPosition() : part == "rotation" ? t.localEuler() : t.localScale();
        KeyScope sink([&](const DocNode& at, std::string message) { report(cx, at, &o, where, std::move(message)); });
        readVec3(node.value(i), v, sink);
        if (part == "position") t.setLocalPosition(v);
        else if (part == "rotation") t.setLocalEuler(v);
        else t.setLocalScale(v);
    }
}

// ---- components ----

void SceneBuilder::buildComponent(const DocNode& node, Object& o, const Context& cx) {
    if (!node.isMap()) return report(cx, node, &o, "", "expected a component (a mapping with class:), found " + describe(node));
    const DocNode* cls = node.find("class");
    if (!cls || !cls->isScalar()) return report(cx, cls ? *cls : node, &o, "", "a component needs class: the name of its class");
    const TypeInfo* type = TypeRegistry::get().find(cls->text);
    if (!type) return report(cx, *cls, &o, "", "unknown class " + cls->text);
    // A type without a create function can serve as a base or as the wanted type of a reference,
    // but has no instances of its own.
    if (!type->create) return report(cx, *cls, &o, "", type->name + " cannot be placed on an object (it is abstract)");
    // The component is attached before its fields are read, because applyComponent reaches the
    // object through it for error paths.
    Component& c = o.addComponent(type->create());
    applyComponent(node, c, cx, false);
    // Checks declared by a base class count too. The walk stops at the first class that has some,
    // so a component is queued once even if both it and its base have checks. They wait for the
    // second pass because references are not set before it.
    for (const TypeInfo* t = type; t; t = t->base)
        if (!t->checks.empty()) {
            checked_.push_back({&c, &node, cx});
            break;
        }
}

// Serves new components and overrides. An override differs in two ways: it raises the generation
// of the fields it writes, and it skips the search for missing fields, since those it leaves out
// were dealt with when the component was built.
void SceneBuilder::applyComponent(const DocNode& node, Component& c, const Context& cx, bool isOverride) {
    const TypeInfo& type = c.type();
    Object& o = c.object();
    std::vector<const FieldInfo*> given;
    std::string why;
    for (std::size_t i = 0; i < node.size(); ++i) {
        const DocNode& key = node.key(i);
        const DocNode& value = node.value(i);
        if (key.text == "class") continue;
        // The flag belongs to Behaviour and is handled before the field lookup, so a field of this
        // name would not be reached from a file.
        if (key.text == "enabled") {
            auto* b = dynamic_cast<Behaviour*>(&c);
            bool enabled = true;
            if (!b) report(cx, key, &o, type.name + ".enabled", type.name + " is not a behaviour: it has no enabled flag");
            else if (!value.isScalar()) report(cx, value, &o, type.name + ".enabled", "expected true or false, found " + describe(value));
            else if (!parseBool(value.text, enabled, why)) report(cx, value, &o, type.name + ".enabled", why);
            else b->setEnabled(enabled);
            continue;
        }
        const FieldInfo* f = type.findField(key.text);
        if (!f) {
            report(cx, key, &o, type.name + "." + key.text, "unknown field (" + fieldNames(type) + ")");
            continue;
        }
        // Must come before readField, so that references deferred by this write carry the new
        // number. A template's hook is queued with 0; the override raises it to 1 and queues its
        // own with 1, and only the second is resolved. Otherwise the replaced path would still be
        // looked up and could report an error.
        if (isOverride) ++generations_[{&c, f}];
        FieldScope sink(*this, cx, c, *f);
        readField(*f, f->in(c), value, sink);
        // A field counts as given even if its value was bad, so it is not reported a second time
        // as missing.
        given.push_back(f);
    }
    type.settleFields(c);
    if (isOverride) return;
    for (const FieldInfo* f : type.allFields()) {
        if (std::find(given.begin(), given.end(), f) != given.end()) continue;
        if (isReference(f->kind) && !f->optional) report(cx, node, &o, label(c, *f, -1), "missing required reference");
        if (f->minItems > 0) report(cx, node, &o, label(c, *f, -1), "needs at least " + std::to_string(f->minItems) + " items, found none");
    }
}

// ---- templates ----

Object* SceneBuilder::buildInstance(const DocNode& node, Object* parent, Scene* scene, const Context& cx) {
    const DocNode& nameNode = *node.find("template");
    const DocNode* rename = node.find("name");
    const std::string templateName = nameNode.isScalar() ? nameNode.text : "";
    // Names the instance in errors raised before it exists. Under /GamePlay, template Crane with
    // name: Crane2 gives /GamePlay/Crane2, and without a name /GamePlay/Crane.
    const std::string where = childPath(parent, rename && rename->isScalar() ? rename->text : templateName);
    if (templateName.empty()) {
        report(cx, nameNode, parent, "template", "expected a template name, found " + describe(nameNode));
        return nullptr;
    }
    const TemplateUse use = templates_.use(templateName);
    switch (use.state) {
    case TemplateUse::State::Missing:
        report(cx, nameNode, where, "", "no template named " + templateName);
        return nullptr;
    case TemplateUse::State::Cycle:
        report(cx, nameNode, where, "", "template " + templateName + " includes itself (" + use.chain + ")");
        return nullptr;
    case TemplateUse::State::Broken:
        report(cx, nameNode, where, "", "template " + templateName + " has errors");
        // Each place that uses the broken template gets the error above, but the template's own
        // errors are copied once per builder: three instances give three such errors and one copy
        // of the list.
        if (reportedTemplates_.insert(templateName).second) errors_.insert(errors_.end(), use.errors->begin(), use.errors->end());
        return nullptr;
    case TemplateUse::State::Ready: break;
    }

    // Each instance has its own scope, so the same absolute path in a template leads to a
    // different object in each copy.
    scopes_.push_back({nullptr, nullptr, ""});
    PathScope& scope = scopes_.back();
    // The template's document is walked again for each instance, under a context of its own, so
    // errors and references inside it belong to the template file.
    Object* root = buildObject(use.doc->root, parent, scene, Context{use.doc, &scope});
    assert(root && "a template without errors has its object");
    scope.root = root;
    // Must be read before the rename below: paths in the template still say /Crane/Hook when the
    // instance is called Crane2.
    scope.rootName = root->name;
    for (const char* own : {"components", "children"})
        if (const DocNode* misplaced = node.find(own))
            report(cx, *misplaced, root, own, "a template instance changes its objects through overrides; its components and children come from the template");
    if (rename) root->name = nameOf(node, rename, parent, cx);
    // Instance settings come before overrides, so an override aimed at the root wins: layer: 3
    // here and layer: 4 there give 4. Both use the placing file's context, so absolute paths in an
    // override start where that file's paths do.
    applySettings(node, *root, cx);
    if (const DocNode* overrides = node.find("overrides")) applyOverrides(*overrides, *root, cx);
    checkKeys(node, root, cx, {"template", "name", "tag", "layer", "active", "transform", "overrides", "components", "children"},
              "a template instance");
    return root;
}

void SceneBuilder::applyOverrides(const DocNode& list, Object& root, const Context& cx) {
    if (list.isNull()) return;
    if (!list.isSequence()) return report(cx, list, &root, "overrides", "expected a list of overrides, found " + describe(list));
    for (const DocNode& entry : list.items) {
        if (!entry.isMap()) {
            report(cx, entry, &root, "overrides", "expected an override (a mapping), found " + describe(entry));
            continue;
        }
        checkKeys(entry, &root, cx, {"object", "tag", "layer", "active", "transform", "components"}, "an override");
        Object* target = &root;
        if (const DocNode* path = entry.find("object")) {
            if (!path->isScalar() || path->text.empty() || path->text[0] == '/') {
                report(cx, *path, &root, "object", "expected a path inside the instance such as Arm/Hook, found " + describe(*path));
                continue;
            }
            // Safe to look up in the first pass because the instance's objects are all built by
            // now. The search starts at the instance's root, which is also the target when no path
            // is given.
            const PathLookup found = firstPassPaths_.find(path->text, root, *cx.scope);
            if (!found.object) {
                report(cx, *path, &root, "object", found.error);
                continue;
            }
            // A path such as ../Other can climb out and find a sibling of the instance, which this
            // entry may not change.
            if (found.object != &root && !found.object->isDescendantOf(root)) {
                report(cx, *path, &root, "object", "override path " + path->text + " leaves the instance");
                continue;
            }
            target = found.object;
        }
        applySettings(entry, *target, cx);
        const DocNode* components = entry.find("components");
        if (!components || components->isNull()) continue;
        if (!components->isSequence()) {
            report(cx, *components, target, "components", "expected a list of components, found " + describe(*components));
            continue;
        }
        for (const DocNode& c : components->items) {
            const DocNode* cls = c.isMap() ? c.find("class") : nullptr;
            if (!cls || !cls->isScalar()) {
                report(cx, cls ? *cls : c, target, "", "an override of a component needs class: the name of its class");
                continue;
            }
            const TypeInfo* type = TypeRegistry::get().find(cls->text);
            // An override changes a component that is already there and does not add one; a class
            // the target lacks is an error that lists what it has.
            Component* existing = type ? target->getComponent(*type) : nullptr;
            if (!type) report(cx, *cls, target, "", "unknown class " + cls->text);
            else if (!existing) report(cx, *cls, target, "", "no " + cls->text + " to override (" + componentNames(*target) + ")");
            else applyComponent(c, *existing, cx, true);
        }
    }
}

// ---- the second pass ----

void SceneBuilder::resolveReferences() {
    PathResolver resolver(true);
    // Requests whose field was written again since they were queued are skipped without an error.
    for (const Pending& p : pending_)
        if (p.generation == generation(*p.component, *p.field)) resolve(p, resolver);
    pending_.clear();
    // Runs after all references have been tried, so that the checks can see the ones that were
    // set.
    for (const Checked& c : checked_) {
        const TypeInfo& type = c.component->type();
        for (const FieldProblem& problem : type.problems(*c.component)) {
            // Points at the field's own line when the file gives the field, and otherwise at the
            // whole component.
            const DocNode* at = c.node->find(problem.field);
            // A problem of no one field (what the object or its scene lacks) is the class's.
            const std::string label = problem.field.empty() ? type.name : type.name + "." + problem.field;
            report(c.context, at ? *at : *c.node, &c.component->object(), label, problem.message);
        }
    }
    checked_.clear();
}

void SceneBuilder::resolve(const Pending& p, PathResolver& resolver) {
    const RefRequest& r = p.request;
    Object& holder = p.component->object();
    const auto fail = [&](std::string message) {
        report(p.context, *r.path, &holder, label(*p.component, *p.field, r.index), std::move(message));
    };
    std::string_view path = r.path->text;
    std::string_view className;
    // Splits at the last colon: ../Arm:Crane becomes the path ../Arm and the class Crane. Both are
    // views into the node's text, so no copy is made.
    if (const std::size_t colon = path.rfind(':'); colon != std::string_view::npos) {
        className = path.substr(colon + 1);
        path = path.substr(0, colon);
        if (r.kind != FieldKind::ComponentRef)
            return fail("\"" + r.path->text + "\" names a component, but this is a reference to an object: remove :" + std::string(className));
    }
    const PathLookup found = resolver.find(path, holder, *p.context.scope);
    if (!found.object) return fail(found.error);
    Object& target = *found.object;
    switch (r.kind) {
    case FieldKind::ObjectRef:
    case FieldKind::TransformRef: r.target->setHandle(target.handle()); return;
    // A binding requires the component to be present but stores the handle of the object, whereas
    // a ComponentRef stores the handle of the component.
    case FieldKind::Binding:
        if (!target.getComponent(*r.wanted)) return fail("no " + r.wanted->name + " on " + target.path() + " (" + componentNames(target) + ")");
        r.target->setHandle(target.handle());
        return;
    case FieldKind::ComponentRef: {
        // The field's declared type is used unless the path names a class. A named class must be
        // of that type, or the handle would point to a component of a kind the field does not
        // accept.
        const TypeInfo* type = r.wanted;
        if (!className.empty()) {
            type = TypeRegistry::get().find(className);
            if (!type) return fail("unknown class " + std::string(className));
            if (!type->isA(*r.wanted)) return fail("wrong component kind: " + type->name + " is not a " + r.wanted->name);
        }
        Component* c = target.getComponent(*type);
        if (!c) return fail("no " + type->name + " on " + target.path() + " (" + componentNames(target) + ")");
        r.target->setHandle(c->handle());
        return;
    }
    default: assert(false && "only references wait for the second pass");
    }
}

} // namespace sw
