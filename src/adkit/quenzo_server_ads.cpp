/*
 * Downloads the ad-settings feed on the reader's first frame and walks its entries to settle
 * adsEnabling for the running application. One object is kept across scene loads as the reader,
 * and onCreate destroys any later one. A failed download or a feed that does not parse ends the
 * task before the walk.
 */
#include "adkit/quenzo_server_ads.h"

#include "adkit/promo_feed.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"
#include "platform/services/log_escape.h"
#include "platform/services/web_service.h"

namespace sw {

namespace {
Ref<QuenzoServerAds> _instance;
}

SW_REGISTER(QuenzoServerAds) {
    type.field("adsEnabling", &QuenzoServerAds::adsEnabling)
        .field("countAds", &QuenzoServerAds::countAds)
        .classState([] {
            // Both are statics that outlive a component, so they need a reset apart from the
            // registered fields.
            _instance = nullptr;
            QuenzoServerAds::pickGame = 0;
        });
}

QuenzoServerAds* QuenzoServerAds::Instance() {
    // A lookup made before the reader's onCreate adopts the first one found; onCreate then finds
    // itself in _instance and takes neither branch.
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
        log("Quenzo icon ERROR: " + escapeForLog(request->error()));
        co_return;
    }
    FeedDocument doc;
    if (parseFeed(doc, request->text(), url)) readSettings(doc);
}

void QuenzoServerAds::readSettings(const FeedDocument& doc) {
    // Without a readable count the walk is skipped and adsEnabling keeps its value.
    if (!readCount(doc, countAds)) return;
    settingsWalk(doc, pickGame, countAds, AppService::get().identifier(), adsEnabling);
}

} // namespace sw
