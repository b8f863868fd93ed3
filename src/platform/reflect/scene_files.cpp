/*
 * Finds the project's YAML files, offers the scenes by name and checks all the files in one run.
 * registerSceneFiles stores factories, so no scene file is read until its scene is asked for.
 * checkSceneFiles shares one TemplateLibrary among all files, gathers distinct error texts with
 * the templates' first, then prints them with a summary.
 */
#include "platform/reflect/scene_files.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/scene_registry.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"

namespace sw {

// Does not look into subfolders. A folder that cannot be opened gives an empty list, so a project
// may have no pictures folder.
std::vector<std::filesystem::path> yamlFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec))
        if (item.is_regular_file() && item.path().extension() == ".yaml") files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
}

namespace {
// Files are named in messages as under the assets folder the caller gave: assets/scenes/X.yaml.
std::string shownName(const std::filesystem::path& assetsDir, const std::filesystem::path& file) {
    return (assetsDir / file.parent_path().filename() / file.filename()).generic_string();
}
} // namespace

void registerSceneFiles(SceneRegistry& registry, TemplateLibrary& templates, const std::filesystem::path& assetsDir) {
    for (const std::filesystem::path& path : yamlFiles(assetsDir / "scenes")) {
        // Path and file are captured by value because the list they come from is gone when the
        // factory runs.
        registry.add(path.stem().string(), [&templates, path, file = shownName(assetsDir, path)](std::string& error) {
            SceneLoad load = loadSceneFile(path, file, templates);
            if (!load.scene) error = load.report();
            // The move is needed: a member of a local is not moved out by a plain return.
            return std::move(load.scene);
        });
    }
}

int checkSceneFiles(const std::filesystem::path& assetsDir, std::ostream& out) {
    // Without this test a mistyped folder would yield empty lists and pass as having no errors.
    if (!std::filesystem::is_directory(assetsDir)) {
        out << assetsDir.generic_string() << ": no such folder\n";
        return 2;
    }
    TemplateLibrary templates(assetsDir / "templates");
    // A template's errors come once, also when scenes that place it repeat them.
    std::vector<std::string> lines;
    // The set rejects repeats while lines keeps the order in which errors were found.
    std::set<std::string> seen;
    const auto add = [&](const std::vector<LoadError>& errors) {
        for (const LoadError& e : errors)
            if (seen.insert(e.text()).second) lines.push_back(e.text());
    };
    const std::vector<std::string> templateNames = templates.names();
    for (const std::string& name : templateNames) add(templates.errors(name));
    const std::vector<std::filesystem::path> scenes = yamlFiles(assetsDir / "scenes");
    for (const std::filesystem::path& path : scenes) add(loadSceneFile(path, shownName(assetsDir, path), templates).errors);
    // The pictures the build draws are scene files too, so that a broken one is found here and not
    // only by the build.
    const std::vector<std::filesystem::path> pictures = yamlFiles(assetsDir / "pictures");
    for (const std::filesystem::path& path : pictures) add(loadSceneFile(path, shownName(assetsDir, path), templates).errors);

    // With 130 errors this prints 100 and then "and 30 more"; the summary still counts 130.
    for (std::size_t i = 0; i < lines.size() && i < kMaxListedErrors; ++i) out << lines[i] << "\n";
    if (lines.size() > kMaxListedErrors) out << "and " << lines.size() - kMaxListedErrors << " more\n";
    out << scenes.size() << (scenes.size() == 1 ? " scene" : " scenes");
    if (!pictures.empty()) out << ", " << pictures.size() << (pictures.size() == 1 ? " picture" : " pictures");
    out << " and " << templateNames.size() << (templateNames.size() == 1 ? " template" : " templates") << " checked: ";
    if (lines.empty()) out << "no errors\n";
    else out << lines.size() << (lines.size() == 1 ? " error\n" : " errors\n");
    return lines.empty() ? 0 : 2;
}

} // namespace sw
