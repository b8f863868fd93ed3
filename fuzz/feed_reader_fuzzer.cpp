// Fuzzes the promotion feeds' reader: the XML parse under its depth limit, the count, the promotion
// pick and the ad-settings walk, with whatever a server might send.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "adkit/promo_feed.h"
#include "platform/core/log.h"
#include "platform/services/feed_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (sw::Log::get().toNowhere(), true);
    (void)quiet;
    sw::Log::get().clear();
    const std::string text(reinterpret_cast<const char*>(data), size);
    sw::FeedDocument doc;
    if (!doc.parse(text).empty()) return 0;
    int countAds = 3;
    if (!sw::readCount(doc, countAds)) return 0;
    for (double pickGame : {0.0, 1.0, 40000.0}) {
        const sw::PromoPick pick = sw::promotionPick(doc, pickGame, countAds, "com.sitework.game");
        // The position is always a place in the rotation.
        if (pickGame < 1 || (countAds >= 1 && pickGame > countAds)) std::abort();
        for (std::size_t i = 0; i < pick.entries.size(); ++i)
            if (pick.entries[i].isThisApp && i + 1 != pick.entries.size()) std::abort();
    }
    double position = 0;
    bool enabled = false;
    sw::settingsWalk(doc, position, countAds, "com.sitework.game", enabled);
    return 0;
}
