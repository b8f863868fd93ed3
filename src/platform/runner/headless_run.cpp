#include "platform/runner/headless_run.h"

#include <iostream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/runner/scenario_player.h"
#include "platform/services/app_service.h"
#include "platform/services/url_opener.h"

namespace sw {

std::optional<std::vector<ScenarioStep>> scenarioSteps(const Options& options) {
    if (options.scenario.empty()) return std::vector<ScenarioStep>{};
    ScenarioParse parsed = loadScenarioFile(options.scenario);
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << "\n";
        return std::nullopt;
    }
    return std::move(parsed.steps);
}

bool startFirstScene(Engine& engine, const std::string& scene) {
    if (!engine.scenes().has(scene)) {
        std::string names;
        for (const std::string& name : engine.scenes().names()) names += (names.empty() ? "" : ", ") + name;
        std::cerr << "sitework: there is no scene \"" << scene << "\"; the scenes are " << names << "\n";
        return false;
    }
    if (engine.loadSceneNow(scene)) return true;
    Log::get().flush();
    std::cerr << "sitework: cannot start in the scene \"" << scene << "\" (its errors are in the log)\n";
    return false;
}

int runHeadless(Engine& engine, const Options& options, const std::string& defaultScene) {
    std::optional<std::vector<ScenarioStep>> steps = scenarioSteps(options);
    if (!steps) return 2;
    if (!options.logFile.empty() && !Log::get().toFile(options.logFile)) {
        std::cerr << "Cannot write the log file " << options.logFile << "\n";
        return 2;
    }

    engine.setHeadless(true);
    // No browser opens in a test run; the address is kept for `expect opened`.
    AppService::get().setUrlOpener(recordUrl);
    ScenarioPlayer player(std::move(*steps));
    player.runBeforeFirstScene(engine);
    int status = 0;
    if (!player.failed() && !startFirstScene(engine, options.scene.empty() ? defaultScene : options.scene)) status = 2;

    engine.addSubsystem(player);
    const bool hasScenario = !options.scenario.empty();
    const double frameSeconds = 1.0 / options.frameRate;
    std::string failedScene;
    for (long frame = 0; status == 0; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (hasScenario && player.finished()) break;
        if (engine.quitRequested()) break;
        engine.runFrame(frameSeconds);
        // A scene the game asked for and could not have leaves the game on a screen that says so;
        // the run goes on (a scenario may look at that screen) but can't end well.
        if (failedScene.empty() && !engine.failedScene().empty()) failedScene = engine.failedScene();
    }
    engine.removeSubsystem(player);
    Log::get().flush();
    if (player.failed()) std::cerr << options.scenario << ": " << player.failure() << "\n";
    if (!failedScene.empty()) {
        std::cerr << "sitework: the scene \"" << failedScene << "\" could not be loaded (its errors are in the log)\n";
        return 2;
    }
    return player.failed() ? 1 : status;
}

} // namespace sw
