/*
 * Turns a parsed document into either a whole Scene or a sorted list of errors. The two entry
 * points differ only in how the text is read; build then counts the objects, constructs the tree,
 * resolves references and hands the scene over if the list is still empty.
 */
#include "platform/reflect/scene_loader.h"

#include "platform/reflect/scene_builder.h"
#include "platform/reflect/template_library.h"
#include "platform/reflect/yaml_tree.h"

namespace sw {

namespace {
SceneLoad build(const YamlDocument& doc, TemplateLibrary& templates) {
    SceneLoad out;
    out.file = doc.file;
    out.errors = doc.errors;
    // An incomplete document counts as zero objects, so it takes neither branch and returns with
    // just its reading errors.
    const ObjectCount count = doc.complete ? templates.countObjects(doc.root) : ObjectCount{};
    if (count.objects > kMaxObjects) {
        out.errors.push_back(tooManyObjects(doc, count));
    } else if (doc.complete) {
        auto scene = std::make_unique<Scene>(std::filesystem::path(doc.file).stem().string());
        SceneBuilder builder(templates, out.errors);
        builder.buildScene(doc, *scene);
        // Needs the tree from buildScene and can still add errors, so the test for an empty list
        // has to come after it.
        builder.resolveReferences();
        if (out.errors.empty()) out.scene = std::move(scene);
    }
    sortErrors(out.errors);
    return out;
}
} // namespace

SceneLoad loadSceneFile(const std::filesystem::path& path, const std::string& file, TemplateLibrary& templates) {
    return build(readYamlFile(path, file), templates);
}

SceneLoad loadSceneText(std::string_view text, const std::string& file, TemplateLibrary& templates) {
    return build(readYaml(text, file), templates);
}

} // namespace sw
