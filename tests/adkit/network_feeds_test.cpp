// The kit's interstitial and settings reader against a real HTTP server on 127.0.0.1, serving good
// feeds and bad ones: each bad one ends as a logged error or an unread feed, with nothing else
// changed.
#include <gtest/gtest.h>

#include <atomic>

#include "adkit/cross_promo.h"
#include "adkit/quenzo_server_ads.h"
#include "kit_fixture.h"
#include "platform/core/object.h"
#include "platform/services/promo_server.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "support/loopback_server.h"
#include "support/test_pictures.h"

namespace sw::test {
namespace {

using Connection = LoopbackServer::Connection;

// The redirect loop case sends its Location back to this same path, so each hop is answered by the
// same handler until the transport gives up.
const std::string kFeedPath = "/quenzostudioads/qs_android_interstitial.xml";
const std::string kSettingsPath = "/quenzostudioads/qs_ios_ads_settings.xml";

// Runs the kit over real HTTP: the constructor installs a curl transport in the web service, and
// the tests point PromoServer at a LoopbackServer. Nothing is answered by the fake transport here,
// so what curl reports is what the kit logs.
class FeedsOverHttp : public KitTest {
protected:
    FeedsOverHttp() {
        WebLimits limits;
        // The "slow" case stalls with its connection open, so it ends only through this limit. A
        // larger value makes the whole test wait longer.
        limits.lowSpeedSeconds = 1;
        // 256 * 1024 is the 262144 that the expected lines of the two too-large cases spell out;
        // change them together.
        limits.maxBytes = 256 * 1024;
        WebService::get().useTransport(makeCurlTransport(limits));
    }
    // Frames until every download the behaviours start has ended and been taken in.
    void settle() {
        // Downloads come in a chain: the picture's address is known only after the feed has been
        // read. Each round runs a frame, in which behaviours take in results and start new
        // downloads, then finishes what is in flight. Four rounds leave room for feed, then
        // picture.
        for (int i = 0; i < 4; ++i) {
            runFrames(1);
            WebService::get().finishInFlight();
        }
        // The loop ends on a finished download that no frame has seen yet; this frame hands it to
        // the behaviours.
        runFrames(1);
    }
};

// Well-formed XML whose only oddity is depth: 64 nested <game> elements inside <games> make 65
// levels. A parser can therefore refuse it for its nesting alone.
std::string deepFeed() {
    std::string xml = "<games><count id='1'/>";
    for (int i = 0; i < 64; ++i) xml += "<game id='1'>";
    for (int i = 0; i < 64; ++i) xml += "</game>";
    return xml + "</games>";
}

// Each case runs the interstitial from creation to show against one kind of answer. Only the good
// feed may leave a network, a text, a picture and an enabled canvas; a bad one leaves at most one
// log line.
TEST_F(FeedsOverHttp, TheInterstitialAgainstGoodAndBadFeeds) {
    struct Case {
        const char* what;
        LoopbackServer::Handler feed;
        std::string logStart;    // the first log line starts so; "" for none
        bool network;
        std::string promoText;
        bool pictureRequested;
    };
    const std::string good = promoFeed(3, {1, 2, 3});
    auto serve = [](std::string body, std::string headers = "") {
        // The handler outlives this call, so it captures body and headers by copy; references
        // would dangle once the lambda returned.
        return [=](Connection& c) { c.send(LoopbackServer::response(200, body, headers)); };
    };
    // The picture addresses of promoFeed are on another host; these cases point them here.
    auto local = [](std::string feed, const std::string& picture) {
        for (std::size_t at; (at = feed.find("http://promo.test/")) != std::string::npos;)
            feed.replace(at, feed.find(".png", at) + 4 - at, picture);
        return feed;
    };
    // A null handler stands for the good feed, which can't be built before the server's port is
    // known. The slow and truncated cases both promise 900 bytes; one keeps the connection open,
    // the other returns early. The gzip body is small on the wire, so its expected line shows that
    // the unpacked size counts.
    const Case cases[] = {
        {"a good feed", nullptr, "", true, "Game 1", true},
        {"error status", [](Connection& c) { c.send(LoopbackServer::response(500, "down")); },
         "Quenzo Interstitial ERROR: HTTP/1.1 500", false, "", false},
        {"slow", [](Connection& c) { c.send("HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n<games>"); c.waitForClose(); },
         "Quenzo Interstitial ERROR: Timeout was reached", false, "", false},
        {"truncated", [](Connection& c) { c.send("HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n<games><count id='3'/>"); },
         "Quenzo Interstitial ERROR: Transferred a partial file", false, "", false},
        {"oversized", serve(good + std::string(300 * 1024, ' ')),
         "Quenzo Interstitial ERROR: the download is larger than 262144 bytes", false, "", false},
        {"gzip bomb", serve(gzipBytes(good + std::string(16u << 20, ' ')), "Content-Encoding: gzip\r\n"),
         "Quenzo Interstitial ERROR: the download is larger than 262144 bytes", false, "", false},
        {"redirect loop", [](Connection& c) { c.send(LoopbackServer::response(302, "", "Location: " + kFeedPath + "\r\n")); },
         "Quenzo Interstitial ERROR: Number of redirects hit maximum amount", false, "", false},
        {"redirect to a file", [](Connection& c) { c.send(LoopbackServer::response(301, "", "Location: file:///etc/hosts\r\n")); },
         "Quenzo Interstitial ERROR: Unsupported protocol", false, "", false},
        {"not XML", serve("games: 3"), "Promotion feed ", false, "", false},
        {"too deep", serve(deepFeed()), "Promotion feed ", false, "", false},
        {"an entry missing its Link", serve("<games><game id='1'><promoText>A</promoText><thumbURL>x</thumbURL></game></games>"),
         "", false, "", false},
        {"an id out of 16 bits", serve("<games><count id='3'/><game id='70000'/></games>"), "", false, "", false},
    };
    for (const Case& c : cases) {
        // Class-level state, services included, would carry over from the case before. The
        // transport has to be installed again after the reset, not before it.
        ClassState::resetAll();
        WebLimits limits;
        limits.lowSpeedSeconds = 1;
        limits.maxBytes = 256 * 1024;
        WebService::get().useTransport(makeCurlTransport(limits));
        // The feed handler needs the port, but the server that owns the port is built from the
        // handlers. The handler reads it when a request arrives, after the assignment below.
        // Declared before the server, it also outlives it.
        std::atomic<int> port{0};
        std::map<std::string, LoopbackServer::Handler> routes{{"/1.png", serve(pngBytes(16, 16))}};
        routes[kFeedPath] = c.feed ? c.feed : [&](Connection& conn) {
            conn.send(LoopbackServer::response(200, local(good, "http://127.0.0.1:" + std::to_string(port.load()) + "/1.png")));
        };
        LoopbackServer site(routes, 8);
        port = site.port();
        PromoServer::get().setHost(site.url(""));
        Log::get().clear();
        Object& copy = world().instantiate(*templates.prototype("cross_promo"));
        CrossPromo& promo = *copy.getComponentInChildren<CrossPromo>(true);
        settle();
        // Just the start of the first line is compared, as the cases leave the rest of the message
        // open. With no lines it is "", which matches an empty logStart.
        const std::string first = logLines().empty() ? "" : logLines()[0];
        EXPECT_EQ(first.substr(0, c.logStart.size()), c.logStart) << c.what << ": " << first;
        EXPECT_EQ(logLines().size(), c.logStart.empty() ? 0u : 1u) << c.what << ": one line at most";
        EXPECT_EQ(promo.network, c.network) << c.what;
        EXPECT_EQ(promo.promoText, c.promoText) << c.what;
        EXPECT_EQ(static_cast<bool>(promo.www), c.pictureRequested) << c.what;
        // Called after failed feeds too: asking to show without a promotion must leave the canvas
        // off.
        promo.showQuenzoAds();
        EXPECT_EQ(promo.thisCanv->enabled(), c.pictureRequested) << c.what << ": on screen only with a promotion";
        EXPECT_EQ(promo.imgPromo512->texture.empty(), !c.pictureRequested) << c.what;
        world().destroy(copy);
        runFrames(1);
    }
}

TEST_F(FeedsOverHttp, TheSettingsReaderAgainstAGoodFeedAndAMissingOne) {
    // The bundle id is the application identifier these tests run under, so the entry applies to
    // this game and its adsEnabled value is taken over.
    const std::string feed = "<games><count id='1'/><game id='1'><bundleId>com.sitework.game</bundleId>"
                             "<adsEnabled>false</adsEnabled></game></games>";
    LoopbackServer site({{kSettingsPath, [&](Connection& c) { c.send(LoopbackServer::response(200, feed)); }}}, 2);
    PromoServer::get().setHost(site.url(""));
    auto& reader = world().scene().createRoot("Settings").addComponent<QuenzoServerAds>();
    settle();
    EXPECT_FALSE(reader.adsEnabling);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"id : 1", "Bundle Identifier matched"}));

    ClassState::resetAll();
    WebService::get().useTransport(makeCurlTransport(WebLimits{}));
    // The prefix makes the reader ask for a path that has no route, which the server answers with
    // 404.
    PromoServer::get().setHost(site.url("/elsewhere"));
    Log::get().clear();
    auto& second = world().scene().createRoot("Settings2").addComponent<QuenzoServerAds>();
    // Set by hand before the download, so the check below shows that a failed one doesn't switch
    // ads back on.
    second.adsEnabling = false;
    settle();
    EXPECT_FALSE(second.adsEnabling);
    EXPECT_EQ(logLines(), std::vector<std::string>{"Quenzo icon ERROR: HTTP/1.1 404"});
}

} // namespace
} // namespace sw::test
