#pragma once
// Starts the level to play in the gameplay scene: activates its root object and puts the player's
// machine on the level's spawn point.
#include <vector>

#include "platform/core/component.h"

namespace sw {

class Object;

class LevelManager : public Behaviour {
    SW_TYPE(LevelManager, Behaviour)
public:
    void onFirstFrame() override;

    // Root object of each level, index 0 for level 1; all inactive in the scene.
    std::vector<Ref<Object>> Levels;
    Ref<Object> Player;
    bool respawnPlayer = false;
    std::vector<Ref<Object>> playerSpawns;
    int curLevel = 0;
    // Development switch: play testLevelNum instead of the stored level.
    bool testLevel = false;
    int testLevelNum = 1;
};

} // namespace sw
