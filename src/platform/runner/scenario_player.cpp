#include "platform/runner/scenario_player.h"

#include "platform/core/engine.h"

namespace sw {

namespace {
bool beforeFirstScene(const ScenarioStep& step) { return StepRegistry::get().find(step.kind)->beforeFirstScene; }
} // namespace

void ScenarioPlayer::runBeforeFirstScene(Engine& engine) {
    for (const ScenarioStep& step : steps_)
        if (!failed_ && beforeFirstScene(step)) run(engine, step);
}

void ScenarioPlayer::readInput(Engine& engine) {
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
}

} // namespace sw
