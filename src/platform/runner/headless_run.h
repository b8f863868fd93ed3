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

// Before the first scene: runs the scenario's set-up steps, then, unless one failed, starts
// --record (a null recorder without it). Nothing, after saying why on standard error, when the
// recording can't be written.
std::optional<std::unique_ptr<InputRecorder>> prepareRun(Engine& engine, const Options& options, ScenarioPlayer& player,
                                                         const std::string& firstScene);

// Loads the scene a run starts in. An unknown name is said once on standard error with the scenes
// there are; a scene that fails to load is said there too (its errors are in the log). False then.
bool startFirstScene(Engine& engine, const std::string& scene);

// Exit status: 0 when every expectation held, 1 when a step failed (said on standard error with
// its line), 2 for a bad scenario file, log file or start scene, and for a run in which a scene
// the game asked for could not be loaded.
int runHeadless(Engine& engine, const Options& options, const std::string& defaultScene);

} // namespace sw
