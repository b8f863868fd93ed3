/*
 * Builds the GamePlay scene for the flow tests without a scene file. It creates the level roots
 * and their spawn points in matching order, wires them to the level manager, then hangs the panels
 * on a canvas and wires those to the game manager. The options choose the number of levels,
 * whether there is a recording kit, and the overlays' first state.
 */
#include "gameplay_shell.h"

#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "recording_kit.h"

namespace sw::test {

std::unique_ptr<Scene> gamePlayScene(const GamePlayOptions& options) {
    auto scene = std::make_unique<Scene>("GamePlay");
    if (options.withKit) scene->createRoot("QuenzoSdk").addComponent<RecordingKit>();

    Object& player = scene->createRoot("Player");
    Object& spawns = scene->createRoot("Spawns");
    Object& managers = scene->createRoot("Managers");
    auto& levelManager = managers.addComponent<LevelManager>();
    auto& gameManager = managers.addComponent<GameManager>();
    levelManager.Player = &player;
    levelManager.respawnPlayer = options.respawnPlayer;
    for (int i = 1; i <= options.levels; ++i) {
        Object& level = scene->createRoot("Level" + std::to_string(i));
        // All levels start hidden, so one found active was switched on after the scene was built.
        level.setActive(false);
        levelManager.Levels.emplace_back(&level);
        Object& spawn = spawns.addChild("Spawn" + std::to_string(i));
        // Every spawn has its own place and turn, which tells a test which one was used: Spawn3 is
        // at x = 30, turned by 27.
        spawn.transform().setLocalPosition({10.0f * static_cast<float>(i), 0, 0});
        spawn.transform().setLocalEuler({0, 9.0f * static_cast<float>(i), 0});
        levelManager.playerSpawns.emplace_back(&spawn);
    }

    Object& canvas = scene->createRoot("Canvas");
    auto panel = [&](const char* name, bool shown) -> Object& {
        Object& p = canvas.addChild(name);
        p.setActive(shown);
        return p;
    };
    gameManager.pnGamePlay = &panel("pnGamePlay", true);
    gameManager.pnPause = &panel("pnPause", false);
    Object& complete = panel("pnLevelComplete", false);
    gameManager.pnLevelComplete = &complete;
    gameManager.nextButton = &complete.addChild("btnNext");
    gameManager.pnGameOver = &panel("pnGameOver", false);
    // Shown at first, unlike the pause, complete and game-over panels, so a test can see whether
    // it gets hidden.
    gameManager.pnPleaseWait = &panel("pnPleaseWait", true);
    gameManager.Bricks = &panel("Bricks", options.overlaysShown);
    gameManager.DigArea = &panel("DigArea", options.overlaysShown);
    gameManager.Pipes = &panel("Pipes", options.overlaysShown);
    gameManager.timer = &canvas.addChild("Timer").addComponent<Text>();
    return scene;
}

} // namespace sw::test
