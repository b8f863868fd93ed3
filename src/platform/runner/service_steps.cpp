// `expect opened "TEXT"`: what the game handed to the URL opener (a headless run records it
// instead of starting a browser). `ads FILL DELAY` and `promo HOST`: the simulated ad service and
// the promotion server a run starts with, which a recording writes first so that its replay gets
// the ads and asks the addresses the recorded run did.
#include <charconv>
#include <cmath>

#include "platform/input/input_text.h"
#include "platform/runner/recorded_downloads.h"
#include "platform/runner/scenario.h"
#include "platform/services/ad_service.h"
#include "platform/services/app_service.h"
#include "platform/services/promo_server.h"
#include "platform/services/url_validation.h"
#include "platform/services/web_service.h"

namespace sw {

namespace {
std::optional<double> number(const std::string& word) {
    double v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || p != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}
} // namespace

void registerServiceSteps(StepRegistry& r) {
    StepRegistry::Definition adSettings{2, 2, "ads FILL DELAY",
                                        [](const ScenarioStep& s) -> std::optional<std::string> {
                                            auto fill = number(s.args[0]);
                                            auto delay = number(s.args[1]);
                                            if (!fill || *fill < 0 || *fill > 1) return "\"" + s.args[0] + "\" is not a fill rate from 0 to 1";
                                            if (!delay || *delay < 0) return "\"" + s.args[1] + "\" is not a delay in seconds";
                                            return std::nullopt;
                                        },
                                        [](Engine&, const ScenarioStep& s) {
                                            ads::Service::get().setSettings({*number(s.args[0]), *number(s.args[1])});
                                            return StepOutcome::ok();
                                        },
                                        true};
    r.add("ads", std::move(adSettings));
    r.add("promo", {1, 1, "promo HOST",
                    [](const ScenarioStep& s) -> std::optional<std::string> {
                        const UrlVerdict verdict = validateHostAddress(s.args[0]);
                        if (!verdict.accepted) return "\"" + s.args[0] + "\" is not a promotion server's host: " + verdict.reason;
                        return std::nullopt;
                    },
                    [](Engine&, const ScenarioStep& s) {
                        PromoServer::get().setHost(s.args[0]);
                        return StepOutcome::ok();
                    },
                    true});
    // A recording's network: `online` says the run had it (the runner then plays the recorded
    // downloads back instead of going to the network), each `download` how one ended. Both are
    // read before the run; when their time comes there is nothing left to do.
    StepRegistry::Definition online{0, 0, "online", nullptr, [](Engine&, const ScenarioStep&) { return StepOutcome::ok(); }, true};
    r.add("online", std::move(online));
    r.add("download", {3, 5, "download ID ok|picture|error ...",
                       [](const ScenarioStep& s) -> std::optional<std::string> {
                           std::string error;
                           if (!parseDownload(s.args, error)) return error;
                           return std::nullopt;
                       },
                       [](Engine&, const ScenarioStep&) { return StepOutcome::ok(); }});
    r.setStartState("online", [] {
        std::vector<std::vector<std::string>> steps;
        if (WebService::get().online()) steps.push_back({"online"});
        return steps;
    });
    r.setStartState("ads", [] {
        const ads::Settings& settings = ads::Service::get().settings();
        return std::vector<std::vector<std::string>>{{"ads", exactNumber(settings.fillRate), exactNumber(settings.loadDelay)},
                                                     {"promo", PromoServer::get().host()}};
    });

    r.add("expect opened", {1, 1, "expect opened \"TEXT\"", nullptr, [](Engine&, const ScenarioStep& s) {
                                const std::string& last = AppService::get().lastUrl();
                                if (last.empty()) return StepOutcome::fail("no address was handed to the URL opener");
                                if (last.starts_with(s.args[0])) return StepOutcome::ok();
                                return StepOutcome::fail("the last address handed to the URL opener is \"" + last + "\"");
                            }});
}

} // namespace sw
