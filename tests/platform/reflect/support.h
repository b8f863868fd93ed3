#pragma once
// Loading scenes from text in tests, and reading the errors back as the lines a level author sees.
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"

namespace sw::test {

inline std::vector<std::string> errorLines(const std::vector<LoadError>& errors) {
    std::vector<std::string> lines;
    for (const LoadError& e : errors) lines.push_back(e.text());
    return lines;
}

inline SceneLoad loadText(std::string_view text, TemplateLibrary& templates) {
    return loadSceneText(text, "scenes/Test.yaml", templates);
}

inline SceneLoad loadText(std::string_view text) {
    TemplateLibrary none;
    return loadText(text, none);
}

} // namespace sw::test
