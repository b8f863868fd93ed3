#pragma once
// What the kit's readers share of the promotion server's feeds: where a reader's feed is for the
// platform it runs on, how the rotation length is read, and which entries a promotion pick takes.
// A feed is a document with the root element `games`:
//   <games><count id="3"/><game id="1"><promoText>..</promoText><thumbURL>..</thumbURL>
//   <Link>..</Link></game>...</games>
// An entry that is malformed (an id that is missing or not a 16-bit number, a child missing)
// ends the reading of its feed where it stands: what was taken before stays.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/feed_document.h"
#include "platform/services/web_request.h"

namespace sw {

namespace feed {
inline constexpr const char* kCount = "games/count";
inline constexpr const char* kGame = "games/game";
// The entries a feed is read for. A rotation is a handful of games; a feed of thousands would
// otherwise ask for as many pictures and log lines at every load.
inline constexpr std::size_t kMaxGames = 64;
} // namespace feed

// The address for this platform: the Android, iPhone or other one. A path is taken on the
// promotion server's host; a full http or https address as it is.
std::string feedAddress(const std::string& android, const std::string& iphone, const std::string& other);

// A picture's address from a feed: a path ("/pictures/crane.png") is on the promotion server, so
// that feeds work on whatever host serves them; anything else is taken as it is.
std::string pictureAddress(const std::string& thumbURL);

// Parses a downloaded feed; an unreadable one is logged with its address, and gives false. A feed
// with more than feed::kMaxGames entries is logged too: only that many are read.
bool parseFeed(FeedDocument& doc, const std::string& text, const std::string& url);

// The entries that are read, in document order: the first feed::kMaxGames.
std::vector<FeedElement> feedGames(const FeedDocument& doc);

// countAds := the id of each `count` in turn (the last wins; none keeps it). False when an id
// is malformed, which ends the feed.
bool readCount(const FeedDocument& doc, int& countAds);

struct PromoEntry {
    std::string promoText;
    std::string thumbURL;
    std::string link;
    bool isThisApp = false;   // the link names this application: promote the next game instead
};

struct PromoPick {
    std::vector<PromoEntry> entries;   // in document order; ends at the first entry that is this app
    bool complete = true;              // false when a malformed entry ended the feed
};

// Moves the class-wide position on (1, 2, ... countAds, 1, ...) and takes the entries whose id
// is the new position.
PromoPick promotionPick(const FeedDocument& doc, double& pickGame, int countAds, const std::string& appIdentifier);

// The ad-settings walk: for each entry in turn the position moves on (up to countAds) and the
// entry is examined when its id is the position; an examined entry whose bundleId holds this
// application's identifier decides adsEnabling ("false" exactly: off) and ends the walk, any
// other examined entry turns ads on.
void settingsWalk(const FeedDocument& doc, double& pickGame, int countAds, const std::string& appIdentifier,
                  bool& adsEnabling);

// A reader's copy of the picked game.
struct PromoFields {
    std::string& promoText;
    std::string& thumbURL;
    std::string& link;
};
// Takes the picked entries into the reader's fields one by one: `thisApp` after an entry that is
// this application (always the last), `otherGame` after each other game.
void takePicks(const PromoPick& pick, PromoFields fields, const std::function<void()>& thisApp,
               const std::function<void()>& otherGame);

// The pictures one feed load asks for: each distinct address is downloaded once, however many
// entries name it; the later entries share the first one's download.
class PictureFetches {
public:
    struct Fetch {
        WebRequestRef request;
        bool started = false;   // this call started the download
    };
    Fetch fetch(const std::string& thumbURL);

private:
    std::map<std::string, WebRequestRef> byAddress_;
};

} // namespace sw
