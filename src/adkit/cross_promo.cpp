/*
 * Runs the promotion panel as a chain of coroutines. loadFeed hides the panel, downloads and
 * parses the feed, advances the class-wide position pickGame and has the picked entry copied into
 * promoText, thumbURL and link; setThumb then keeps the picture's download in www and waits for
 * it. showQuenzoAds reveals the panel only once network is set and that download is done. Leaving
 * the panel by either button starts loadFeed again.
 */
#include <algorithm>

#include "adkit/cross_promo.h"

#include "adkit/promo_feed.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"
#include "platform/services/log_escape.h"
#include "platform/services/web_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace sw {

SW_REGISTER(CrossPromo) {
    type.field("crossPromoXMLUrlAndroid", &CrossPromo::crossPromoXMLUrlAndroid)
        .field("crossPromoXMLUrlIOS", &CrossPromo::crossPromoXMLUrlIOS)
        .field("crossPromoXMLUrlWeb", &CrossPromo::crossPromoXMLUrlWeb)
        .optionalField("txtTitle", &CrossPromo::txtTitle)
        .optionalField("imgPromo512", &CrossPromo::imgPromo512)
        .field("countAds", &CrossPromo::countAds)
        .field("promoText", &CrossPromo::promoText)
        .field("thumbURL", &CrossPromo::thumbURL)
        .field("link", &CrossPromo::link)
        .field("network", &CrossPromo::network)
        .classState([] { CrossPromo::pickGame = 0; });
    type.method("showQuenzoAds", &CrossPromo::showQuenzoAds)
        .method("requestQuenzoAds", &CrossPromo::requestQuenzoAds)
        .method("goPromoGame", &CrossPromo::goPromoGame)
        .method("closePromoGame", &CrossPromo::closePromoGame);
}

CanvasGroup* CrossPromo::group() const { return object().getComponent<CanvasGroup>(); }

// A tap during launch lands where its buttons are; hidden only on its first frame, it would take
// the tap before anyone could see it.
void CrossPromo::onCreate() { takeOffScreen(); }

void CrossPromo::onFirstFrame() { startSequence(loadFeed()); }

// Expects the panel to sit directly under an object with a Canvas and to carry a CanvasGroup
// itself. It also sets thisCanv, which loadFeed's sorting and showQuenzoAds rely on.
void CrossPromo::takeOffScreen() {
    thisCanv = object().parent() ? object().parent()->getComponent<Canvas>() : nullptr;
    thisCanv->setEnabled(false);
    group()->alpha = 0;
}

void CrossPromo::requestQuenzoAds() { startSequence(loadFeed()); }

Task CrossPromo::loadFeed() {
    takeOffScreen();
    World& world = engine().world();
    // References set in the scene are kept; only empty ones are looked up by object name, and they
    // may stay empty, so their users check them.
    if (!txtTitle) {
        if (Object* o = world.find("_t8t_title")) txtTitle = o->getComponent<Text>();
    }
    if (!imgPromo512) {
        if (Object* o = world.find("_promo512")) imgPromo512 = o->getComponent<RawImage>();
    }
    // Above every canvas, its own included, so the interstitial covers whatever screen is up.
    for (Canvas* c : world.findAll<Canvas>())
        if (c->sortOrder >= thisCanv->sortOrder) thisCanv->sortOrder = c->sortOrder + 1;

    const std::string url = feedAddress(crossPromoXMLUrlAndroid, crossPromoXMLUrlIOS, crossPromoXMLUrlWeb);
    WebRequestRef feedRequest = WebService::get().download(url, Download::Text);
    co_await waitFor(feedRequest);
    if (!feedRequest->error().empty()) {
        log("Quenzo Interstitial ERROR: " + escapeForLog(feedRequest->error()));
        co_return;
    }
    FeedDocument doc;
    if (!parseFeed(doc, feedRequest->text(), url)) co_return;
    if (!readCount(doc, countAds)) co_return;
    const PromoPick pick = promotionPick(doc, pickGame, countAds, AppService::get().identifier());
    // The second callback holds this local by reference, which works because takePicks makes its
    // calls before it returns.
    PictureFetches pictures;
    takePicks(pick, {promoText, thumbURL, link},
              [this] {
                  log("name matched intersitial");
                  // With countAds 3, three matches in a row each start another load; the fourth
                  // resets the counter and starts none. The lower bound of 1 allows one retry even
                  // when countAds is 0 or negative.
                  if (++thisGameReloads_ <= std::max(countAds, 1)) startSequence(loadFeed());
                  else thisGameReloads_ = 0;
              },
              [this, &pictures] {
                  thisGameReloads_ = 0;
                  startSequence(setThumb(pictures.fetch(thumbURL).request));
              });
    // Records that the pick met no malformed entry. Nothing in this class lowers it again, so a
    // later load that fails leaves it raised.
    if (pick.complete) network = true;
}

Task CrossPromo::setThumb(WebRequestRef picture) {
    // Replaced before the wait, so from here on showQuenzoAds judges the new picture and not the
    // previous game's.
    www = picture;
    if (txtTitle) txtTitle->text = promoText;
    co_await waitFor(picture);
}

void CrossPromo::showQuenzoAds() {
    if (!network) return;
    if (!www || !www->done()) {
        log("no ads available");
        return;
    }
    thisCanv->setEnabled(true);
    if (imgPromo512) imgPromo512->texture = www->textureName();
    group()->alpha = 1;
}

void CrossPromo::goPromoGame() {
    // The link is opened first because closePromoGame starts a load that can overwrite it with the
    // next pick.
    AppService::get().openUrl(link);
    closePromoGame();
}

void CrossPromo::closePromoGame() {
    takeOffScreen();
    startSequence(loadFeed());
}

} // namespace sw
