#pragma once
// A run without a window: fixed frame length, silent, deterministic. Same scene, scenario and
// frame count give the same log, byte for byte.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runner/input_recorder.h"
#include "platform/runner/options.h"
#include "platform/runner/scenario.h"

namespace sw {

class Engine;
class ScenarioPlayer;

// The steps of --scenario (none without one), or nothing after saying on standard error what is
// wrong with the file.
std::optional<std::vector<ScenarioStep>> scenarioSteps(const Options& options);

// Before the first scene: runs the scenario's set-up steps, then starts --record (a null recorder
// without it). Nothing, after saying on standard error what went wrong, when the run can't start:
// `status` is then its exit status.
std::optional<std::unique_ptr<InputRecorder>> prepareRun(Engine& engine, const Options& options, ScenarioPlayer& player,
                                                         const std::string& firstScene, int& status);

// Exit status: 0 when every expectation held, 1 when a step failed (said on standard error with
// its line), 2 for a bad scenario file, log file or start scene.
int runHeadless(Engine& engine, const Options& options, const std::string& defaultScene);

} // namespace sw
