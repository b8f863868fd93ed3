#include "platform/runner/headless_run.h"

#include <iostream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/runner/scenario_player.h"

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

int runHeadless(Engine& engine, const Options& options, const std::string& defaultScene) {
    std::optional<std::vector<ScenarioStep>> steps = scenarioSteps(options);
    if (!steps) return 2;
    if (!options.logFile.empty() && !Log::get().toFile(options.logFile)) {
        std::cerr << "Cannot write the log file " << options.logFile << "\n";
        return 2;
    }

    engine.setHeadless(true);
    const std::string scene = options.scene.empty() ? defaultScene : options.scene;
    if (!engine.loadSceneNow(scene)) {
        Log::get().flush();
        std::cerr << "Cannot start in the scene \"" << scene << "\"\n";
        return 2;
    }

    ScenarioPlayer player(std::move(*steps));
    engine.addSubsystem(player);
    const bool hasScenario = !options.scenario.empty();
    const double frameSeconds = 1.0 / options.frameRate;
    for (long frame = 0;; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (hasScenario && player.finished()) break;
        if (engine.quitRequested()) break;
        engine.runFrame(frameSeconds);
    }
    engine.removeSubsystem(player);
    Log::get().flush();
    if (player.failed()) {
        std::cerr << options.scenario << ": " << player.failure() << "\n";
        return 1;
    }
    return 0;
}

} // namespace sw
