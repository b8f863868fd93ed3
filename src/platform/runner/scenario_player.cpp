#include "platform/runner/scenario_player.h"

#include "platform/core/engine.h"

namespace sw {

void ScenarioPlayer::readInput(Engine& engine) {
    const double now = engine.time().unscaledNow() + 1e-9;
    while (!finished() && steps_[next_].at <= now) {
        const ScenarioStep& step = steps_[next_++];
        const StepRegistry::Definition* def = StepRegistry::get().find(step.kind);
        StepOutcome outcome = def->run(engine, step);
        if (outcome.failed) {
            failed_ = true;
            failure_ = "line " + std::to_string(step.line) + ": " + step.text + ": " + outcome.message;
        }
        if (outcome.quit) quit_ = true;
    }
}

} // namespace sw
