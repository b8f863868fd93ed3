#pragma once
// A "GamePlay" scene built in code: the level roots with their spawn points, the managers and the
// heads-up panels, as the scene file lays them out.
#include <memory>
#include <string>

#include "platform/core/world.h"

namespace sw::test {

struct GamePlayOptions {
    int levels = 10;
    bool withKit = true;
    bool overlaysShown = true;
    bool respawnPlayer = true;
};

std::unique_ptr<Scene> gamePlayScene(const GamePlayOptions& options);

} // namespace sw::test
