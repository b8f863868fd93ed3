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
#include "platform/services/data_dir.h"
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

// A save to begin from: the store holds the value before the first scene starts, and the
// progress and the settings are read again from it.
StepOutcome setPref(Engine&, const ScenarioStep& step) {
    if (!programStore->setInt(step.args[0], std::stoi(step.args[1])) || !programStore->flush()) return StepOutcome::fail("the preferences could not be written");
    Preferences::useStore(*programStore);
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
    const std::filesystem::path dir = options.dataDir.empty() ? defaultDataDir() : std::filesystem::path(options.dataDir);
    programStore = std::make_unique<PrefsStore>(dir);
    Preferences::useStore(*programStore);
    GameSettings::useStore(*programStore);
    GrownUpGate::guardUrls();
    if (options.level) Preferences::Instance().setLevel(*options.level);
    engine.addSubsystem(indicatorUntilNextScene);
    StepRegistry::get().add("expect pref", {2, 2, "expect pref KEY N", checkInteger, expectPref});
    StepRegistry::Definition pref{2, 2, "pref KEY N", checkInteger, setPref};
    pref.beforeStart = true;
    StepRegistry::get().add("pref", std::move(pref));
    StepRegistry::get().setStartState("pref", storedPrefs);
}

} // namespace sw
