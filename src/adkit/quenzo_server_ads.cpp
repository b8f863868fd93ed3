#include "adkit/quenzo_server_ads.h"

#include "adkit/promo_feed.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"
#include "platform/services/web_service.h"

namespace sw {

namespace {
Ref<QuenzoServerAds> _instance;
}

SW_REGISTER(QuenzoServerAds) {
    type.field("adsEnabling", &QuenzoServerAds::adsEnabling)
        .field("countAds", &QuenzoServerAds::countAds)
        .classState([] {
            _instance = nullptr;
            QuenzoServerAds::pickGame = 0;
        });
}

QuenzoServerAds* QuenzoServerAds::Instance() {
    if (!_instance) {
        World& world = Engine::current().world();
        if (QuenzoServerAds* found = world.findFirst<QuenzoServerAds>()) {
            _instance = found;
            world.keepAcrossLoads(found->object());
        }
    }
    return _instance.get();
}

void QuenzoServerAds::onCreate() {
    if (!_instance) {
        _instance = this;
        engine().world().keepAcrossLoads(object());
    } else if (_instance.get() != this) {
        engine().world().destroy(object());
    }
}

void QuenzoServerAds::onFirstFrame() { startSequence(loadSettings()); }

Task QuenzoServerAds::loadSettings() {
    const std::string url = feedAddress(crossPromoXMLUrlAndroid, crossPromoXMLUrlIOS, crossPromoXMLUrlWeb);
    WebRequestRef request = WebService::get().download(url, Download::Text);
    co_await waitFor(request);
    if (!request->error().empty()) {
        log("Quenzo icon ERROR: " + request->error());
        co_return;
    }
    FeedDocument doc;
    if (parseFeed(doc, request->text(), url)) readSettings(doc);
}

void QuenzoServerAds::readSettings(const FeedDocument& doc) {
    if (!readCount(doc, countAds)) return;
    const std::string& app = AppService::get().identifier();
    for (const FeedElement& game : doc.select(feed::kGame)) {
        if (pickGame < countAds) pickGame += 1;
        log("id : " + num(pickGame));
        const std::optional<std::string> id = game.attribute("id");
        const std::optional<short> value = id ? parseFeedInt16(*id) : std::nullopt;
        if (!value) return;
        if (pickGame != *value) continue;
        const std::optional<std::string> bundle = game.childText("bundleId");
        if (!bundle) return;
        if (bundle->find(app) != std::string::npos) {
            log("Bundle Identifier matched");
            const std::optional<std::string> enabled = game.childText("adsEnabled");
            if (!enabled) return;
            adsEnabling = *enabled != "false";
            return;
        }
        log("finding next game id");
        log("game not found so enablind default ads true");
        adsEnabling = true;
    }
}

} // namespace sw
