#pragma once
// Scenes by name. A scene is made by a factory (a scene file reader, or code in tests); a factory
// that fails gives no scene and says why, and the running scene stays.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"

namespace sw {

using SceneFactory = std::function<std::unique_ptr<Scene>(std::string& error)>;

class SceneRegistry {
public:
    void add(std::string name, SceneFactory factory) { factories_[std::move(name)] = std::move(factory); }
    bool has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
    std::vector<std::string> names() const;
    // Builds the named scene, or returns nothing with the reason in `error`.
    std::unique_ptr<Scene> build(std::string_view name, std::string& error) const;

private:
    std::map<std::string, SceneFactory, std::less<>> factories_;
};

} // namespace sw
