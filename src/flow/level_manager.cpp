/*
 * Chooses the level on the first frame, from the test switch or the stored preference, and falls
 * back to level 1 if that number has no root object. It then moves the player to the spawn point,
 * if respawning is on, and activates the level's root last.
 */
#include "flow/level_manager.h"

#include "flow/preferences.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(LevelManager) {
    type.field("Levels", &LevelManager::Levels)
        .optionalField("Player", &LevelManager::Player)
        .field("respawnPlayer", &LevelManager::respawnPlayer)
        .field("playerSpawns", &LevelManager::playerSpawns)
        .field("curLevel", &LevelManager::curLevel)
        .field("testLevel", &LevelManager::testLevel)
        .field("testLevelNum", &LevelManager::testLevelNum);
}

void LevelManager::onFirstFrame() {
    if (testLevel) {
        curLevel = testLevelNum;
        // Stored as well, so other readers of the preference see the level really played.
        Preferences::Instance().setLevel(testLevelNum);
    } else {
        curLevel = Preferences::Instance().Level();
    }
    // The game only ever stores levels that exist; a saved number from elsewhere (an edited or
    // older save) starts the first level rather than nothing.
    if (curLevel < 1 || static_cast<std::size_t>(curLevel) > Levels.size()) {
        log("There is no level " + num(curLevel) + "; level 1 is played instead");
        curLevel = 1;
        Preferences::Instance().setLevel(1);
    }
    const auto index = static_cast<std::size_t>(curLevel - 1);
    // Levels count from 1 and the lists from 0, so level 3 uses index 2. A spawn list shorter than
    // that is tolerated.
    if (Player && respawnPlayer && index >= playerSpawns.size()) {
        log("Level " + num(curLevel) + " has no spawn point; the machine stays where it is");
    } else if (Player && respawnPlayer) {
        const Transform& spawn = playerSpawns[index]->transform();
        Player->transform().setPosition(spawn.position());
        Player->transform().setRotation(spawn.rotation());
    }
    Levels[index]->setActive(true);
    log("level " + num(Preferences::Instance().Level()));
}

} // namespace sw
