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

std::optional<std::unique_ptr<InputRecorder>> prepareRun(Engine& engine, const Options& options, ScenarioPlayer& player,
                                                         const std::string& firstScene, int& status) {
    player.start(engine);
    if (player.failed()) {
        std::cerr << options.scenario << ": " << player.failure() << "\n";
        status = 1;
        return std::nullopt;
    }
    std::unique_ptr<InputRecorder> recorder;
    if (options.record.empty()) return recorder;
    recorder = std::make_unique<InputRecorder>(options.record);
    if (!recorder->ok()) {
        std::cerr << recorder->error() << "\n";
        status = 2;
        return std::nullopt;
    }
    recorder->begin(firstScene);
    player.setStepObserver([r = recorder.get()](const ScenarioStep& step) { r->stepRan(step); });
    return recorder;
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
    ScenarioPlayer player(std::move(*steps));
    int status = 0;
    std::optional<std::unique_ptr<InputRecorder>> recorder = prepareRun(engine, options, player, scene, status);
    if (!recorder) return status;
    if (!engine.loadSceneNow(scene)) {
        Log::get().flush();
        std::cerr << "Cannot start in the scene \"" << scene << "\"\n";
        return 2;
    }

    engine.addSubsystem(player);
    const bool hasScenario = !options.scenario.empty();
    const double frameSeconds = 1.0 / options.frameRate;
    for (long frame = 0;; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (hasScenario && player.finished()) break;
        if (engine.quitRequested()) break;
        // A recorded run's frames replay at the lengths they had.
        const double seconds = player.frameLength(static_cast<std::uint64_t>(frame)).value_or(frameSeconds);
        if (*recorder) (*recorder)->beforeFrame(engine, seconds);
        engine.runFrame(seconds);
    }
    engine.removeSubsystem(player);
    if (*recorder) {
        (*recorder)->finish(engine);
        if (!(*recorder)->ok()) std::cerr << (*recorder)->error() << "\n";
    }
    Log::get().flush();
    if (player.failed()) {
        std::cerr << options.scenario << ": " << player.failure() << "\n";
        return 1;
    }
    return 0;
}

} // namespace sw
