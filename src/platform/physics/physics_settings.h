#pragma once
// The physics settings of a scene: gravity, and which layers never meet. Each pair is written as
// two layer numbers, "8 9"; "9 9" keeps the objects of layer 9 apart from each other. While the
// settings object is there the world uses them; without one every layer meets every other.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class PhysicsSettings : public Behaviour {
    SW_TYPE(PhysicsSettings, Behaviour)
public:
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<std::string> ignoredLayerPairs;

    // A pair as written, or nothing when it is not two layer numbers from 0 to 31.
    static std::optional<std::pair<int, int>> parsePair(const std::string& text);

    void onEnable() override;
    void onDisable() override;
};

} // namespace sw
