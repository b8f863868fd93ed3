/*
 * Runs the engine without a display, frame by frame, optionally driven by a scenario and recorded
 * to a file. The steps are loaded first, then the player and recorder are prepared, and only then
 * is the first scene loaded and the loop entered. The exit status is 0 for a good run, 1 for a
 * failed scenario and 2 when the setup or a scene load fails.
 */
#include "platform/runner/headless_run.h"

#include <iostream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/runner/scenario_player.h"
#include "platform/services/app_service.h"
#include "platform/services/web_service.h"
#include "platform/services/url_opener.h"

namespace sw {

// No scenario gives an empty list, which is a valid result; nullopt means loading failed and the
// reason is already printed.
std::optional<std::vector<ScenarioStep>> scenarioSteps(const Options& options) {
    if (options.scenario.empty()) return std::vector<ScenarioStep>{};
    ScenarioParse parsed = loadScenarioFile(options.scenario);
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << "\n";
        return std::nullopt;
    }
    return std::move(parsed.steps);
}

// The result has two levels: nullopt means the recording couldn't start, while a null pointer
// inside means the run goes on without one.
std::optional<std::unique_ptr<InputRecorder>> prepareRun(Engine& engine, const Options& options, ScenarioPlayer& player,
                                                         const std::string& firstScene) {
    player.runBeforeFirstScene(engine);
    // A recorded run's downloads end as they ended then, whatever the network does now.
    if (player.online()) WebService::get().useTransport(std::make_unique<ReplayTransport>(player.downloads()));
    std::unique_ptr<InputRecorder> recorder;
    // A player that has already failed gets no recorder, so no recording is begun for a run that
    // won't start its scene.
    if (options.record.empty() || player.failed()) return recorder;
    recorder = std::make_unique<InputRecorder>(options.record);
    if (!recorder->ok()) {
        std::cerr << "sitework: " << recorder->error() << "\n";
        return std::nullopt;
    }
    recorder->begin(firstScene);
    // The observer holds a plain pointer, so the recorder must outlive the last step the player
    // runs. Moving the unique_ptr out to the caller doesn't change the address.
    player.setStepObserver([r = recorder.get()](const ScenarioStep& step) { r->stepRan(step); });
    return recorder;
}

bool startFirstScene(Engine& engine, const std::string& scene) {
    if (!engine.scenes().has(scene)) {
        std::string names;
        for (const std::string& name : engine.scenes().names()) names += (names.empty() ? "" : ", ") + name;
        std::cerr << "sitework: there is no scene \"" << scene << "\"; the scenes are " << names << "\n";
        return false;
    }
    if (engine.loadSceneNow(scene)) return true;
    // Flushed first, so that the errors the message refers to are in the log by the time it is
    // read.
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
    const std::string scene = options.scene.empty() ? defaultScene : options.scene;
    ScenarioPlayer player(std::move(*steps));
    std::optional<std::unique_ptr<InputRecorder>> recorder = prepareRun(engine, options, player, scene);
    if (!recorder) return 2;
    int status = 0;
    // A player that failed before the first scene skips the load but leaves status at 0; the final
    // return turns that into 1.
    if (!player.failed() && !startFirstScene(engine, scene)) status = 2;

    engine.addSubsystem(player);
    const bool hasScenario = !options.scenario.empty();
    // The length of a frame for which the player gives none: a rate of 50 makes 0.02 seconds.
    const double frameSeconds = 1.0 / options.frameRate;
    std::string failedScene;
    // The limits are tested before each frame, so a frame limit of 0 runs none. With neither a
    // limit nor a scenario, the loop goes on until something asks to quit.
    for (long frame = 0; status == 0; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (hasScenario && player.finished()) break;
        if (engine.quitRequested()) break;
        // A recorded run's frames replay at the lengths they had.
        const double seconds = player.frameLength(static_cast<std::uint64_t>(frame)).value_or(frameSeconds);
        if (*recorder) (*recorder)->beforeFrame(engine, seconds);
        engine.runFrame(seconds);
        // A scene the game asked for and could not have leaves the game on a screen that says so;
        // the run goes on (a scenario may look at that screen) but can't end well.
        if (failedScene.empty() && !engine.failedScene().empty()) failedScene = engine.failedScene();
    }
    // The player is a local variable, so the engine must let go of it before this function
    // returns.
    engine.removeSubsystem(player);
    if (*recorder) {
        (*recorder)->finish(engine);
        if (!(*recorder)->ok()) std::cerr << (*recorder)->error() << "\n";
    }
    Log::get().flush();
    if (player.failed()) std::cerr << options.scenario << ": " << player.failure() << "\n";
    // Tested before the scenario's result, so a run with both a missing scene and a failed step
    // returns 2, with both messages printed.
    if (!failedScene.empty()) {
        std::cerr << "sitework: the scene \"" << failedScene << "\" could not be loaded (its errors are in the log)\n";
        return 2;
    }
    return player.failed() ? 1 : status;
}

} // namespace sw
