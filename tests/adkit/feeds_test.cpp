// The promotion server's feeds: the count, the ad-settings walk, and the promotion pick of the
// kit's interstitial and icon.
#include <gtest/gtest.h>

#include "adkit/cross_promo.h"
#include "adkit/promo_feed.h"
#include "adkit/promo_icon2.h"
#include "adkit/quenzo_server_ads.h"
#include "kit_fixture.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"
#include "platform/services/promo_server.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace sw::test {
namespace {

std::string game(int id, const std::string& bundle, const std::string& enabled) {
    return "<game id=\"" + std::to_string(id) + "\"><bundleId>" + bundle + "</bundleId><adsEnabled>" + enabled +
           "</adsEnabled></game>";
}

const std::string kApp = "com.sitework.game";
// An entry matches when its bundleId contains the game's identifier, as the "x ... y" case below
// shows, so this name must not contain kApp.
const std::string kOther = "com.example.other";

class SettingsWalk : public KitTest {
protected:
    // Walks a feed the way the reader's first frame does after the download.
    QuenzoServerAds& walk(const std::string& feedText, bool authored = true) {
        // readSettings is called directly on a parsed feed, so the walk is tested without a
        // download or a frame. The parse is checked first, as a feed mistyped in a test would
        // otherwise look like a walk that found nothing.
        Object& o = world().scene().createRoot("Settings");
        auto& reader = o.addComponent<QuenzoServerAds>();
        reader.adsEnabling = authored;
        FeedDocument doc;
        EXPECT_EQ(doc.parse(feedText), "");
        reader.readSettings(doc);
        return reader;
    }
};

TEST_F(SettingsWalk, EntriesAreExaminedOnlyAtTheirPlaceInTheRotation) {
    const std::vector<std::string> notFound = {"finding next game id", "game not found so enablind default ads true"};
    struct Case {
        const char* what;
        std::string feed;
        bool authored;
        bool enabled;
        std::vector<std::string> log;
    } cases[] = {
        {"ids 1, 2, 3 with a match at 2 saying false",
         "<games><count id='3'/>" + game(1, kOther, "true") + game(2, "x " + kApp + " y", "false") + game(3, kOther, "true") + "</games>",
         true, false, {"id : 1", notFound[0], notFound[1], "id : 2", "Bundle Identifier matched"}},
        {"a capital F is not false",
         "<games><count id='3'/>" + game(1, kOther, "true") + game(2, kApp, "False") + "</games>",
         false, true, {"id : 1", notFound[0], notFound[1], "id : 2", "Bundle Identifier matched"}},
        {"ids 2, 1, 3: the first two are never examined",
         "<games><count id='3'/>" + game(2, kApp, "false") + game(1, kApp, "false") + game(3, kOther, "true") + "</games>",
         false, true, {"id : 1", "id : 2", "id : 3", notFound[0], notFound[1]}},
        {"count 2 with ids 1, 2, 2, 2: positions stop at 2",
         "<games><count id='2'/>" + game(1, kOther, "true") + game(2, kOther, "true") + game(2, kOther, "true") +
             game(2, kApp, "false") + "</games>",
         true, false,
         {"id : 1", notFound[0], notFound[1], "id : 2", notFound[0], notFound[1], "id : 2", notFound[0], notFound[1],
          "id : 2", "Bundle Identifier matched"}},
        {"nothing examined keeps the authored value", "<games><count id='1'/>" + game(5, kApp, "true") + "</games>",
         false, false, {"id : 1"}},
        {"no count: three entries at most", "<games>" + game(1, kOther, "1") + game(2, kOther, "1") + game(3, kOther, "1") +
             game(3, kApp, "false") + "</games>",
         true, false,
         {"id : 1", notFound[0], notFound[1], "id : 2", notFound[0], notFound[1], "id : 3", notFound[0], notFound[1],
          "id : 3", "Bundle Identifier matched"}},
    };
    // The number logged after "id :" is the place the walk has reached, not the entry's id. It
    // grows by one with each entry up to the count, or up to 3 without one, and an entry is
    // examined only if its id equals it. For ids 2, 1, 3 the places are 1, 2, 3, so just the last
    // is examined. For count 2 and ids 1, 2, 2, 2 they are 1, 2, 2, 2, so all four are. A match
    // ends the walk; an examined entry without one turns the ads on and the walk goes on.
    for (const Case& c : cases) {
        // The place is static and would carry over from the reader of the case before, shifting
        // which entries are examined.
        QuenzoServerAds::pickGame = 0;
        Log::get().clear();
        QuenzoServerAds& reader = walk(c.feed, c.authored);
        EXPECT_EQ(reader.adsEnabling, c.enabled) << c.what;
        EXPECT_EQ(logLines(), c.log) << c.what;
    }
}

TEST_F(SettingsWalk, AMalformedEntryEndsTheWalkWhereItStands) {
    struct Case {
        const char* what;
        std::string feed;
        int countAds;
        bool enabled;
        std::vector<std::string> log;
    } cases[] = {
        {"an id out of 16 bits", "<games>" + game(1, kOther, "x") + "<game id='40000'><bundleId>" + kApp + "</bundleId></game></games>",
         3, true, {"id : 1", "finding next game id", "game not found so enablind default ads true", "id : 2"}},
        {"a game without an id", "<games><game><bundleId>" + kApp + "</bundleId><adsEnabled>false</adsEnabled></game></games>",
         3, false, {"id : 1"}},
        {"a count that is not a number", "<games><count id='7'/><count id='two'/>" + game(1, kApp, "false") + "</games>", 7, false, {}},
        {"a matched entry without adsEnabled", "<games><game id=' +1 '><bundleId>" + kApp + "</bundleId></game></games>",
         3, false, {"id : 1", "Bundle Identifier matched"}},
        {"an examined entry without bundleId", "<games><game id='1'/>" + game(2, kApp, "false") + "</games>", 3, false, {"id : 1"}},
    };
    // The walk breaks off at the bad entry but keeps what it had set. In the first case entry 1
    // has already turned the ads on, so they stay on although entry 2 cannot be read. In the
    // third, the count of 7 holds and the second count ends the walk before any entry is reached.
    // The id ' +1 ' is well formed, and that case fails only later, at the missing adsEnabled.
    for (const Case& c : cases) {
        QuenzoServerAds::pickGame = 0;
        Log::get().clear();
        QuenzoServerAds& reader = walk(c.feed, false);
        EXPECT_EQ(reader.adsEnabling, c.enabled) << c.what << ": what was set before stays";
        EXPECT_EQ(reader.countAds, c.countAds) << c.what;
        EXPECT_EQ(logLines(), c.log) << c.what;
    }
}

TEST_F(SettingsWalk, TheReaderDownloadsOnceAndADownloadErrorChangesNothing) {
    const std::string url = PromoServer::get().address("/quenzostudioads/qs_ios_ads_settings.xml");
    web.answers[url].error = "Couldn't connect to server";
    // Both readers are in the scene from the start, so they compete in the same load. The first is
    // authored with false, which makes it visible if the failed download were to fall back to
    // turning the ads on.
    engine.scenes().add("Splash", [](std::string&) {
        auto s = std::make_unique<Scene>("Splash");
        s->createRoot("QuenzoServerAds").addComponent<QuenzoServerAds>().adsEnabling = false;
        s->createRoot("Second").addComponent<QuenzoServerAds>();
        return s;
    });
    ASSERT_TRUE(engine.loadSceneNow("Splash"));
    runFrames(3);
    ASSERT_NE(QuenzoServerAds::Instance(), nullptr);
    EXPECT_FALSE(QuenzoServerAds::Instance()->adsEnabling);
    EXPECT_EQ(QuenzoServerAds::Instance()->object().path(), "/QuenzoServerAds");
    EXPECT_EQ(world().findAll<QuenzoServerAds>().size(), 1u) << "a second reader removes itself";
    // A single request shows that the second reader was gone before it could start a download of
    // its own.
    EXPECT_EQ(web.requested, std::vector<std::string>{url});
    EXPECT_EQ(logLines(), std::vector<std::string>{"Quenzo icon ERROR: Couldn't connect to server"});
}

TEST_F(SettingsWalk, TheFeedIsChosenByPlatform) {
    struct Case {
        PlatformKind platform;
        const char* path;
    } cases[] = {{PlatformKind::Android, "/tarnicgamesads/tarnic_icon1.xml"},
                 {PlatformKind::IPhone, "/quenzostudioads/qs_ios_icon2.xml"},
                 {PlatformKind::Other, "/quenzostudioads/qs_android_icon2.xml"}};
    // This icon belongs to no object; it only lends its three default addresses, which are bare
    // paths and get the server's host put in front.
    PromoIcon2 icon;
    for (const Case& c : cases) {
        AppService::get().setPlatform(c.platform);
        EXPECT_EQ(feedAddress(icon.crossPromoXMLUrlAndroid, icon.crossPromoXMLUrlIOS, icon.crossPromoXMLUrlWeb),
                  std::string(PromoServer::kDefaultHost) + c.path);
    }
    // On Android the first address is the one used, so the two empty ones play no part.
    AppService::get().setPlatform(PlatformKind::Android);
    EXPECT_EQ(feedAddress("https://elsewhere.test/feed.xml", "", ""), "https://elsewhere.test/feed.xml")
        << "a full address is taken as it is";
}

TEST(FeedNumbers, SixteenBitIdsWithSignAndSpace) {
    struct Case {
        const char* text;
        std::optional<short> value;
    } cases[] = {{"1", 1}, {" 3 ", 3}, {"+7", 7}, {"-32768", -32768}, {"32767", 32767}, {"32768", std::nullopt},
                 {"-32769", std::nullopt}, {"", std::nullopt}, {"1.5", std::nullopt}, {"0x10", std::nullopt},
                 {"+-1", std::nullopt}, {"99999999999999999999", std::nullopt}};
    // The limits are those of a signed 16-bit number, each tried at the last value that fits and
    // the first that does not. Space around the number and one sign are accepted, but the whole
    // text must be used up, so "1.5" and "0x10" give nothing rather than 1 and 0. The twenty-digit
    // number is too big even for 64 bits and must be refused, not wrapped round.
    for (const Case& c : cases) EXPECT_EQ(parseFeedInt16(c.text), c.value) << c.text;
}

TEST(FeedDocuments, OnlyWellFormedShallowDocumentsAreRead) {
    // With the root this makes 41 levels, which is refused; the 31 below make 32, which is still
    // read. Both are well formed, so depth alone decides.
    std::string deep = "<games>";
    for (int i = 0; i < 40; ++i) deep += "<a>";
    for (int i = 0; i < 40; ++i) deep += "</a>";
    deep += "</games>";
    std::string justDeepEnough = "<games>";
    for (int i = 0; i < 31; ++i) justDeepEnough += "<a>";
    for (int i = 0; i < 31; ++i) justDeepEnough += "</a>";
    justDeepEnough += "</games>";
    struct Case {
        std::string text;
        bool ok;
    } cases[] = {{"<games><game id='1'/></games>", true}, {"<games><game id='1'>", false}, {"not xml at all", false},
                 {"", false}, {deep, false}, {justDeepEnough, true}};
    for (const Case& c : cases) {
        FeedDocument doc;
        // parse returns the error text, and an empty one means success.
        EXPECT_EQ(doc.parse(c.text).empty(), c.ok) << c.text.substr(0, 40);
    }
    FeedDocument doc;
    // The text of Link comes in three pieces, plain, inside a nested element and as CDATA, and is
    // joined in document order. The second game sits under another parent, so a search by element
    // name alone would find two.
    ASSERT_EQ(doc.parse("<games><game id='1'><Link>a<b>b</b><![CDATA[c]]></Link></game><other><game id='9'/></other></games>"), "");
    ASSERT_EQ(doc.select("games/game").size(), 1u) << "only the path named";
    EXPECT_EQ(doc.select("games/game")[0].childText("Link"), "abc") << "all the text inside, joined";
    EXPECT_EQ(doc.select("games/game")[0].childText("link"), std::nullopt) << "names are case-sensitive";
    EXPECT_TRUE(doc.select("feed/game").empty());
}

} // namespace
} // namespace sw::test
