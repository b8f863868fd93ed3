#pragma once
// The project's scene files: every assets/scenes/NAME.yaml as the scene NAME, and the check of
// every scene, picture (assets/pictures) and template that `sitework --check-scenes` runs in CI.
#include <filesystem>
#include <ostream>
#include <vector>

namespace sw {

class SceneRegistry;
class TemplateLibrary;

// The .yaml files of a folder, sorted by name.
std::vector<std::filesystem::path> yamlFiles(const std::filesystem::path& folder);

// Registers each assets/scenes/NAME.yaml as a scene NAME whose factory reads the file on every
// request and, when it has errors, gives no scene and the full list. `templates` must outlive the
// registry's use of the factories.
void registerSceneFiles(SceneRegistry& registry, TemplateLibrary& templates, const std::filesystem::path& assetsDir);

// Checks every template, scene and picture under `assetsDir`, writes each error on its own line
// and a summary, and returns the exit status: 0 when all are sound, 2 (a bad scene file) otherwise.
int checkSceneFiles(const std::filesystem::path& assetsDir, std::ostream& out);

} // namespace sw
