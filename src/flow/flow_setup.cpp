#include "flow/flow_setup.h"

#include <charconv>
#include <filesystem>
#include <memory>

#include "flow/game_settings.h"
#include "flow/grown_up_gate.h"
#include "flow/preferences.h"
#include "platform/core/engine.h"
#include "platform/core/subsystem.h"
#include "platform/runner/options.h"
#include "platform/runner/scenario.h"
#include "platform/services/app_service.h"
#include "platform/services/prefs_store.h"

namespace sw {

namespace {
// The program's one store; Preferences writes through to it.
std::unique_ptr<PrefsStore> programStore;

// The screens show the wait indicator when they ask for another scene and never take it down: the
// wait is over when the scene they asked for replaces theirs.
class IndicatorUntilNextScene : public Subsystem {
public:
    void sceneUnloading(Engine&) override { AppService::get().hideActivityIndicator(); }
};
IndicatorUntilNextScene indicatorUntilNextScene;

std::optional<std::string> checkInteger(const ScenarioStep& step) {
    const std::string& word = step.args[1];
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return "\"" + word + "\" is not a whole number";
    return std::nullopt;
}

// A save to begin from: written and flushed as the game would, then read back by the progress
// store and the settings, before any screen reads them.
StepOutcome storePref(Engine&, const ScenarioStep& step) {
    std::int32_t value = 0;
    std::from_chars(step.args[1].data(), step.args[1].data() + step.args[1].size(), value);
    if (!programStore->setInt(step.args[0], value)) return StepOutcome::fail("the preference \"" + step.args[0] + "\" was refused");
    if (!programStore->flush()) return StepOutcome::fail("the preferences could not be saved");
    Preferences::Instance().Load();
    GameSettings::useStore(*programStore);
    return StepOutcome::ok();
}

// What a recording starts from: every stored preference.
std::vector<std::vector<std::string>> storedPrefs() {
    std::vector<std::vector<std::string>> steps;
    for (const auto& [key, value] : programStore->values()) steps.push_back({"pref", key, std::to_string(value)});
    return steps;
}

StepOutcome expectPref(Engine&, const ScenarioStep& step) {
    const std::string& key = step.args[0];
    if (!programStore->hasKey(key)) return StepOutcome::fail("no preference \"" + key + "\" is stored");
    const std::int32_t stored = programStore->getInt(key, 0);
    if (std::to_string(stored) == step.args[1]) return StepOutcome::ok();
    return StepOutcome::fail("the preference \"" + key + "\" is " + std::to_string(stored));
}
} // namespace

void registerFlow(Engine& engine, const Options& options) {
    programStore = std::make_unique<PrefsStore>(dataDirectory(options));
    Preferences::useStore(*programStore);
    GameSettings::useStore(*programStore);
    GrownUpGate::guardUrls();
    if (options.level) Preferences::Instance().setLevel(*options.level);
    engine.addSubsystem(indicatorUntilNextScene);
    StepRegistry::get().add("expect pref", {2, 2, "expect pref KEY N", checkInteger, expectPref});
    StepRegistry::get().add("pref", {2, 2, "pref KEY N", checkInteger, storePref, true});
    StepRegistry::get().setStartState("pref", storedPrefs);
}

} // namespace sw
