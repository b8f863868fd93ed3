#pragma once
// A run without a window: fixed frame length, silent, deterministic. Same scene, scenario and
// frame count give the same log, byte for byte.
#include <string>

#include "platform/runner/options.h"

namespace sw {

class Engine;

// Exit status: 0 when every expectation held, 1 when a step failed (said on standard error with
// its line), 2 for a bad scenario file, log file or start scene.
int runHeadless(Engine& engine, const Options& options, const std::string& defaultScene);

} // namespace sw
