#pragma once
// Scenes from scene files: read, built in two passes, and refused whole when anything is wrong, with
// every error of the file (and of the templates it places) in the list.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"
#include "platform/reflect/load_error.h"

namespace sw {

class TemplateLibrary;

struct SceneLoad {
    std::string file;
    std::unique_ptr<Scene> scene;    // null when there are errors
    std::vector<LoadError> errors;   // in reading order

    // "FILE has N errors:" and the errors, one per line.
    std::string report() const { return errorReport(file, errors); }
};

// `file` is the name messages use; the scene is named by its stem.
SceneLoad loadSceneFile(const std::filesystem::path& path, const std::string& file, TemplateLibrary& templates);
SceneLoad loadSceneText(std::string_view text, const std::string& file, TemplateLibrary& templates);

} // namespace sw
