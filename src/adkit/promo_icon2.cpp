#include <algorithm>

#include "adkit/promo_icon2.h"

#include "adkit/promo_feed.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"
#include "platform/services/log_escape.h"
#include "platform/services/web_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace sw {

SW_REGISTER(PromoIcon2) {
    type.field("promoImage", &PromoIcon2::promoImage)
        .field("countAds", &PromoIcon2::countAds)
        .field("promoText", &PromoIcon2::promoText)
        .field("thumbURL", &PromoIcon2::thumbURL)
        .field("link", &PromoIcon2::link)
        .classState([] { PromoIcon2::pickGame = 0; });
    type.method("goPromoGame", &PromoIcon2::goPromoGame);
}

void PromoIcon2::setOpacity(float alpha) {
    auto* group = object().getComponent<CanvasGroup>();
    group->alpha = alpha;
    // A group at opacity 0 still takes taps, and a tap on an icon the child cannot see would open
    // the grown-up's gate for a store page nobody chose.
    group->blocksRaycasts = alpha > 0;
}

void PromoIcon2::onFirstFrame() { startSequence(loadFeed()); }

void PromoIcon2::goPromoGame() {
    // The link is opened first, because the reload overwrites it.
    AppService::get().openUrl(link);
    startSequence(loadFeed());
}

Task PromoIcon2::loadFeed() {
    setOpacity(0);
    const std::string url = feedAddress(crossPromoXMLUrlAndroid, crossPromoXMLUrlIOS, crossPromoXMLUrlWeb);
    WebRequestRef feedRequest = WebService::get().download(url, Download::Text);
    co_await waitFor(feedRequest);
    if (!feedRequest->error().empty()) {
        log("Quenzo icon ERROR: " + escapeForLog(feedRequest->error()));
        co_return;
    }
    FeedDocument doc;
    if (!parseFeed(doc, feedRequest->text(), url) || !readCount(doc, countAds)) co_return;
    const PromoPick pick = promotionPick(doc, pickGame, countAds, AppService::get().identifier());
    PictureFetches pictures;
    takePicks(pick, {promoText, thumbURL, link},
              [this] {
                  log("quenzo icon name matched");
                  if (++thisGameReloads_ <= std::max(countAds, 1)) startSequence(loadFeed());
                  else thisGameReloads_ = 0;
              },
              [this, &pictures] {
                  thisGameReloads_ = 0;
                  const PictureFetches::Fetch picture = pictures.fetch(thumbURL);
                  // An entry naming a picture already on its way: the first one's wait shows it.
                  if (!picture.started) return;
                  log("starting thumb setting : " + escapeForLog(thumbURL));
                  startSequence(setThumb(picture.request));
              });
}

Task PromoIcon2::setThumb(WebRequestRef picture) {
    co_await waitFor(picture);
    if (picture->progress() == 1.0f) {
        promoImage->texture = picture->textureName();
        // The texture name keeps the picture only while its download is held.
        heldPicture_ = picture;
        setOpacity(1);
    }
}

} // namespace sw
