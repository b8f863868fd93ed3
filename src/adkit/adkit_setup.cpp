/*
 * Connects the kit's services to the engine at program start and disconnects them at its end. The
 * ad settings are layered: a default chosen by the development option, then ads.conf in the data
 * folder, then the command line, where a later layer overrides an earlier one. Unregistering
 * removes the three subsystems in reverse order and clears the transport and the template library.
 */
#include "adkit/adkit_setup.h"

#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/reflect/template_ref.h"
#include "platform/runner/options.h"
#include "platform/services/ad_service.h"
#include "platform/services/ad_views.h"
#include "platform/services/analytics.h"
#include "platform/services/app_service.h"
#include "platform/services/data_dir.h"
#include "platform/services/promo_server.h"
#include "platform/services/web_service.h"

namespace sw {

namespace {
AdViews adViews;

// A file that cannot be opened leaves the settings as they came in.
void readSettingsFile(const std::filesystem::path& file, ads::Settings& settings) {
    std::ifstream in(file);
    if (!in) return;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string key;
        double value = 0;
        if (!(words >> key) || key[0] == '#') continue;
        std::string rest;
        // The second read has to fail: "fill 0.5" is accepted, but "fill 0.5 x" has a word left
        // over and ends in the log, as does an out-of-range "fill 2".
        const bool read = static_cast<bool>(words >> value) && !(words >> rest);
        if (read && key == "fill" && value >= 0 && value <= 1) settings.fillRate = value;
        else if (read && key == "delay" && value >= 0) settings.loadDelay = value;
        else log(file.string() + ":" + std::to_string(number) + ": expected \"fill 0-1\" or \"delay SECONDS\"; the line is left out");
    }
}
} // namespace

void registerAdKit(Engine& engine, const Options& options, TemplateLibrary& templates) {
    const std::filesystem::path dir = options.dataDir.empty() ? defaultDataDir() : std::filesystem::path(options.dataDir);
    // Only the address is handed over, so the library must stay alive until unregisterAdKit clears
    // it.
    useTemplateLibrary(&templates);
    if (!options.promoServer.empty()) PromoServer::get().setHost(options.promoServer);
    // No run looks a promotion host up unless it is given one to talk to, in a window, headless
    // or in the browser.
    if (!options.promoServer.empty()) WebService::get().useTransport(makeNetworkTransport(WebLimits{}));
    WebService::get().setFrameLocked(options.headless);
    engine.addSubsystem(WebService::get());

    ads::Settings settings;
    // A player's run shows no test ads; a developer asks for them.
    settings.fillRate = options.development ? 1 : 0;
    readSettingsFile(dir / "ads.conf", settings);
    // The test is for presence, so a given 0 counts: "fill 0.5" in the file with 0 here ends at 0.
    if (options.adFill) settings.fillRate = *options.adFill;
    if (options.adDelay) settings.loadDelay = *options.adDelay;
    ads::Service::get().setSettings(settings);
    engine.addSubsystem(ads::Service::get());
    engine.addSubsystem(adViews);

    if (options.development) AppService::get().setDevelopmentBuild(true);
    Analytics::get().useFolder(dir);
}

void unregisterAdKit(Engine& engine) {
    engine.removeSubsystem(adViews);
    engine.removeSubsystem(ads::Service::get());
    engine.removeSubsystem(WebService::get());
    WebService::get().useTransport(nullptr);
    useTemplateLibrary(nullptr);
}

} // namespace sw
