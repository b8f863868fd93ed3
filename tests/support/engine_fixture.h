#pragma once
// A headless engine for behaviour tests: fixed 1/60 s frames, the log captured and silent, and
// class-wide state reset before each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace sw::test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        ClassState::resetAll();
        Log::get().toNowhere();
        Log::get().clear();
    }
    ~EngineTest() override { Log::get().clear(); }

    void runFrames(int n, double frameSeconds = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine.runFrame(frameSeconds);
    }
    // Runs frames until `seconds` of unscaled time have passed.
    void runFor(double seconds, double frameSeconds = 1.0 / 60.0) {
        runFrames(static_cast<int>(seconds / frameSeconds + 0.5), frameSeconds);
    }
    World& world() { return engine.world(); }
    const std::vector<std::string>& logLines() { return Log::get().lines(); }

    Engine engine;
};

} // namespace sw::test
