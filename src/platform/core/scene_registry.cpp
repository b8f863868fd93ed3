/*
 * Maps scene names to factories and runs the matching factory anew for each build, passing its
 * error text straight through to the caller.
 */
#include "platform/core/scene_registry.h"

namespace sw {

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [name, f] : factories_) out.push_back(name);
    return out;
}

std::unique_ptr<Scene> SceneRegistry::build(std::string_view name, std::string& error) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        error = "There is no scene named \"" + std::string(name) + "\"";
        return nullptr;
    }
    std::unique_ptr<Scene> scene = it->second(error);
    // The registered name replaces whatever name the factory gave the scene.
    if (scene) scene->setName(std::string(name));
    return scene;
}

} // namespace sw
