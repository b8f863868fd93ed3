#pragma once
// Plays a scenario as an input device: at the start of each frame, every step whose time has come
// runs, in file order. The first failed expectation ends the run.
#include <string>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/runner/scenario.h"

namespace sw {

class ScenarioPlayer : public Subsystem {
public:
    explicit ScenarioPlayer(std::vector<ScenarioStep> steps) : steps_(std::move(steps)) {}

    // The steps that set up the run (a save to begin from), before the first scene is loaded.
    void runBeforeFirstScene(Engine& engine);
    void readInput(Engine& engine) override;

    bool finished() const { return next_ >= steps_.size() || failed_ || quit_; }
    bool failed() const { return failed_; }
    bool quit() const { return quit_; }
    // "line 12: expect log \"Level Complete\": no log line ... was written"
    const std::string& failure() const { return failure_; }

private:
    void run(Engine& engine, const ScenarioStep& step);

    std::vector<ScenarioStep> steps_;
    std::size_t next_ = 0;
    bool failed_ = false;
    bool quit_ = false;
    std::string failure_;
};

} // namespace sw
