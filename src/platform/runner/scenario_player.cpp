/*
 * Carries out a parsed list of scenario steps by looking up each step's definition in
 * StepRegistry. The constructor first collects the frame lengths, downloads and online flag for
 * the runner. runBeforeFirstScene() then passes over the whole list without moving next_, and
 * readInput() later walks it once with next_, skipping the steps that pass handled. Both go
 * through run(), whose failed_ and quit_ flags are never cleared, so finished() stays true once
 * either is set.
 */
#include "platform/runner/scenario_player.h"

#include "platform/core/engine.h"
#include "platform/runner/frame_lengths.h"

namespace sw {

namespace {
bool beforeFirstScene(const ScenarioStep& step) { return StepRegistry::get().find(step.kind)->beforeFirstScene; }
} // namespace

ScenarioPlayer::ScenarioPlayer(std::vector<ScenarioStep> steps) : steps_(std::move(steps)) {
    // What a recording gives the runner rather than the frames: checked when the file was read.
    for (const ScenarioStep& step : steps_) {
        std::string error;
        if (step.kind == "frames") {
            if (auto lengths = parseFrameLengths(step.args, error)) frameLengths_.insert(frameLengths_.end(), lengths->begin(), lengths->end());
        } else if (step.kind == "download") {
            if (auto result = parseDownload(step.args, error)) downloads_.push_back({step.at, std::move(*result)});
        } else if (step.kind == "online") {
            online_ = true;
        }
    }
}

void ScenarioPlayer::runBeforeFirstScene(Engine& engine) {
    for (const ScenarioStep& step : steps_)
        if (!failed_ && beforeFirstScene(step)) run(engine, step);
}

void ScenarioPlayer::readInput(Engine& engine) {
    // The small margin absorbs rounding in the clock: a step at 0.3 still runs in a frame whose
    // time came out as 0.29999999999999999 or slightly less, not one frame late.
    const double now = engine.time().unscaledNow() + 1e-9;
    while (!finished() && steps_[next_].at <= now) {
        const ScenarioStep& step = steps_[next_++];
        if (!beforeFirstScene(step)) run(engine, step);
    }
}

void ScenarioPlayer::run(Engine& engine, const ScenarioStep& step) {
    StepOutcome outcome = StepRegistry::get().find(step.kind)->run(engine, step);
    if (outcome.failed) {
        failed_ = true;
        failure_ = "line " + std::to_string(step.line) + ": " + step.text + ": " + outcome.message;
    }
    if (outcome.quit) quit_ = true;
    if (observer_) observer_(step);
}

std::optional<double> ScenarioPlayer::frameLength(std::uint64_t index) const {
    if (index >= frameLengths_.size()) return std::nullopt;
    return frameLengths_[index];
}

} // namespace sw
