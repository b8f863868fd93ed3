// `expect opened "TEXT"`: what the game handed to the URL opener (a headless run records it
// instead of starting a browser).
#include "platform/runner/scenario.h"
#include "platform/services/app_service.h"

namespace sw {

void registerServiceSteps(StepRegistry& r) {
    r.add("expect opened", {1, 1, "expect opened \"TEXT\"", nullptr, [](Engine&, const ScenarioStep& s) {
                                const std::string& last = AppService::get().lastUrl();
                                if (last.empty()) return StepOutcome::fail("no address was handed to the URL opener");
                                if (last.starts_with(s.args[0])) return StepOutcome::ok();
                                return StepOutcome::fail("the last address handed to the URL opener is \"" + last + "\"");
                            }});
}

} // namespace sw
