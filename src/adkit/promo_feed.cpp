/*
 * Turns a downloaded promotion document into the entries a reader should use. A load goes through
 * feedAddress, parseFeed, readCount and promotionPick in that order, since the rotation wraps at
 * the count just read; takePicks then hands the entries to the reader's callbacks. The position
 * belongs to the caller and is passed by reference, so it carries over from load to load.
 * settingsWalk is a separate reader that advances such a position per entry instead of once per
 * load.
 */
#include "adkit/promo_feed.h"

#include "platform/core/log.h"
#include "platform/services/app_service.h"
#include "platform/services/log_escape.h"
#include "platform/services/promo_server.h"
#include "platform/services/web_service.h"

namespace sw {

namespace {
bool isAddress(const std::string& s) { return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0; }
} // namespace

std::string feedAddress(const std::string& android, const std::string& iphone, const std::string& other) {
    const PlatformKind platform = AppService::get().platform();
    const std::string& chosen = platform == PlatformKind::Android ? android : platform == PlatformKind::IPhone ? iphone : other;
    return isAddress(chosen) ? chosen : PromoServer::get().address(chosen);
}

std::string pictureAddress(const std::string& thumbURL) {
    // One leading slash marks a path on the promotion server; two begin a host name, so such an
    // address is left alone.
    return thumbURL.rfind('/', 0) == 0 && thumbURL.rfind("//", 0) != 0 ? PromoServer::get().address(thumbURL) : thumbURL;
}

bool parseFeed(FeedDocument& doc, const std::string& text, const std::string& url) {
    const std::string error = doc.parse(text);
    if (!error.empty()) {
        log("Promotion feed " + escapeForLog(url) + " was not read: " + escapeForLog(error));
        return false;
    }
    if (doc.select(feed::kGame).size() > feed::kMaxGames)
        log("Promotion feed " + escapeForLog(url) + " has more than " + std::to_string(feed::kMaxGames) +
            " games; only the first " + std::to_string(feed::kMaxGames) + " are read");
    return true;
}

std::vector<FeedElement> feedGames(const FeedDocument& doc) {
    std::vector<FeedElement> games = doc.select(feed::kGame);
    if (games.size() > feed::kMaxGames) games.erase(games.begin() + feed::kMaxGames, games.end());
    return games;
}

PictureFetches::Fetch PictureFetches::fetch(const std::string& thumbURL) {
    const std::string address = pictureAddress(thumbURL);
    // The key is the resolved address, so a path and a full address that come to the same text
    // share one download.
    auto [at, fresh] = byAddress_.try_emplace(address);
    if (fresh) at->second = WebService::get().download(address, Download::Picture);
    return {at->second, fresh};
}

bool readCount(const FeedDocument& doc, int& countAds) {
    for (const FeedElement& count : doc.select(feed::kCount)) {
        const std::optional<std::string> id = count.attribute("id");
        const std::optional<short> value = id ? parseFeedInt16(*id) : std::nullopt;
        // Counts read before the malformed one have already been stored: ids "3" and then "x"
        // leave countAds at 3 and give false.
        if (!value) return false;
        countAds = *value;
    }
    return true;
}

PromoPick promotionPick(const FeedDocument& doc, double& pickGame, int countAds, const std::string& appIdentifier) {
    // Moves before any entry is read, so a feed with a malformed entry still uses up a position.
    // With countAds 3, positions 0, 1 and 2 become 1, 2 and 3, and 3 goes back to 1; a position
    // above a count that has shrunk also restarts at 1.
    pickGame = pickGame < countAds ? pickGame + 1 : 1;
    PromoPick pick;
    for (const FeedElement& game : feedGames(doc)) {
        const std::optional<std::string> id = game.attribute("id");
        const std::optional<short> value = id ? parseFeedInt16(*id) : std::nullopt;
        if (!value) {
            pick.complete = false;
            return pick;
        }
        // Entries off the position are passed over without a look at their children, while several
        // entries with the matching id are all taken.
        if (*value != pickGame) continue;
        std::optional<std::string> text = game.childText("promoText"), thumb = game.childText("thumbURL"),
                                   link = game.childText("Link");
        if (!text || !thumb || !link) {
            pick.complete = false;
            return pick;
        }
        const bool self = link->find(appIdentifier) != std::string::npos;
        pick.entries.push_back({std::move(*text), std::move(*thumb), std::move(*link), self});
        // Entries after this one are not examined, so complete stays true even if one of them is
        // malformed.
        if (self) return pick;
    }
    return pick;
}

} // namespace sw

namespace sw {

void settingsWalk(const FeedDocument& doc, double& pickGame, int countAds, const std::string& app, bool& adsEnabling) {
    for (const FeedElement& game : feedGames(doc)) {
        // The position moves before the comparison, so the feed's order matters. From 0 with
        // countAds 3, ids listed as 1, 2, 3 all match in turn, but listed as 2, 1, 3 only the last
        // does. Unlike promotionPick it does not wrap: it stays at countAds until the caller
        // changes it.
        if (pickGame < countAds) pickGame += 1;
        log("id : " + num(pickGame));
        const std::optional<std::string> id = game.attribute("id");
        const std::optional<short> value = id ? parseFeedInt16(*id) : std::nullopt;
        // Stopping here keeps adsEnabling as the last examined entry set it, or as the caller
        // passed it if there was none.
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

void takePicks(const PromoPick& pick, PromoFields fields, const std::function<void()>& thisApp,
               const std::function<void()>& otherGame) {
    for (const PromoEntry& entry : pick.entries) {
        // All three fields are written before the callback runs, because callbacks read them
        // through the reader's own members; after several entries they hold the last one.
        fields.promoText = entry.promoText;
        fields.thumbURL = entry.thumbURL;
        fields.link = entry.link;
        if (entry.isThisApp) thisApp();
        else otherGame();
    }
}

} // namespace sw
