#pragma once
// Plays a scenario as an input device: at the start of each frame, every step whose time has come
// runs, in file order. The first failed expectation ends the run. Steps that set up the start
// (a save) run before the first scene, through runBeforeFirstScene(); the lengths of `frames` steps are the
// headless runner's, read before the run.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/runner/recorded_downloads.h"
#include "platform/runner/scenario.h"

namespace sw {

class ScenarioPlayer : public Subsystem {
public:
    explicit ScenarioPlayer(std::vector<ScenarioStep> steps);

    // The steps that set up the run (a save to begin from), before the first scene is loaded.
    void runBeforeFirstScene(Engine& engine);
    void readInput(Engine& engine) override;

    bool finished() const { return next_ >= steps_.size() || failed_ || quit_; }
    bool failed() const { return failed_; }
    bool quit() const { return quit_; }
    // "line 12: expect log \"Level Complete\": no log line ... was written"
    const std::string& failure() const { return failure_; }

    // The length the scenario gives frame `index` (0 for the first), if its `frames` steps reach
    // that far.
    std::optional<double> frameLength(std::uint64_t index) const;
    // A recording of a run that had the network (`online`), and the downloads it saw end.
    bool online() const { return online_; }
    const std::vector<RecordedDownload>& downloads() const { return downloads_; }

    // Sees every step after it has run (a recording copies the ones that are input).
    void setStepObserver(std::function<void(const ScenarioStep&)> observer) { observer_ = std::move(observer); }

private:
    void run(Engine& engine, const ScenarioStep& step);

    std::vector<ScenarioStep> steps_;
    std::vector<double> frameLengths_;
    bool online_ = false;
    std::vector<RecordedDownload> downloads_;
    std::size_t next_ = 0;
    bool failed_ = false;
    bool quit_ = false;
    std::string failure_;
    std::function<void(const ScenarioStep&)> observer_;
};

} // namespace sw
