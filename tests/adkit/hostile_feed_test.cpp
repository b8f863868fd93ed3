// The kit's readers against a hostile promotion server on 127.0.0.1: a feed of thousands of
// entries asks for a bounded number of connections and log lines, however its entries are made,
// and the network never has more than a few downloads under way at once.
#include <gtest/gtest.h>

#include "adkit/cross_promo.h"
#include "adkit/promo_feed.h"
#include "adkit/promo_icon2.h"
#include "kit_fixture.h"
#include "platform/core/object.h"
#include "platform/services/promo_server.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "support/hostile_server.h"
#include "support/loopback_server.h"
#include "support/test_pictures.h"

namespace sw::test {
namespace {

using namespace std::chrono_literals;

constexpr int kEntries = 16000;

// kEntries games, all at place 1 of the rotation, each picture at pictureFor(i).
template <class PictureFor>
std::string thousandsOfGames(PictureFor pictureFor) {
    std::string xml = "<games><count id='1'/>";
    for (int i = 0; i < kEntries; ++i)
        xml += "<game id='1'><promoText>Game " + std::to_string(i) + "</promoText><thumbURL>" + pictureFor(i) +
               "</thumbURL><Link>https://play.example/g" + std::to_string(i) + "</Link></game>";
    return xml + "</games>";
}

class HostileFeeds : public KitTest {
protected:
    HostileFeeds() { WebService::get().useTransport(makeCurlTransport(WebLimits{})); }
    void settle() {
        for (int i = 0; i < 4; ++i) {
            runFrames(1);
            WebService::get().finishInFlight();
        }
        runFrames(1);
    }
};

TEST_F(HostileFeeds, AFeedOfThousandsOfGamesAsksForLittle) {
    const std::string more = " has more than 64 games; only the first 64 are read";
    struct Case {
        const char* what;
        std::string feed;
        int connections;   // both feeds and the pictures of both readers
        std::size_t pictureLines;
    } cases[] = {
        {"every entry with the same picture", thousandsOfGames([](int) { return std::string("/p.png"); }), 2 + 2, 1},
        {"every entry with a picture of its own",
         thousandsOfGames([](int i) { return "/p.png?" + std::to_string(i); }), 2 + 2 * 64, 64},
    };
    for (const Case& c : cases) {
        ASSERT_GT(c.feed.size(), 1'700'000u) << "near the largest a download may be";
        const std::string feedAnswer = LoopbackServer::response(200, c.feed);
        HostileServer server({{"/quenzostudioads/qs_android_interstitial.xml", feedAnswer},
                              {"/quenzostudioads/qs_android_icon2.xml", feedAnswer},
                              {"/p.png", LoopbackServer::response(200, pngBytes(4, 4))}},
                             {.maxConnections = 2 * kEntries + 10});
        PromoServer::get().setHost(server.url(""));
        Log::get().clear();
        Object& copy = world().instantiate(*templates.prototype("cross_promo"));
        Object& canvas = world().scene().createRoot("IconCanvas");
        canvas.addComponent<Canvas>();
        Object& icon = canvas.addChild("Icon");
        icon.addComponent<CanvasGroup>();
        icon.addComponent<PromoIcon2>().promoImage = &icon.addComponent<RawImage>();
        settle();
        EXPECT_EQ(server.connections(), c.connections) << c.what;
        std::size_t pictureLines = 0;
        for (const std::string& line : logLines()) pictureLines += line.starts_with("starting thumb setting : ");
        EXPECT_EQ(pictureLines, c.pictureLines) << c.what;
        EXPECT_EQ(logLines().size(), 2 + c.pictureLines) << c.what << ": a line for each feed that was cut";
        EXPECT_TRUE(logLines()[0].ends_with(more)) << logLines()[0];
        world().destroy(copy);
        world().destroy(canvas);
        runFrames(1);
    }
}

TEST_F(HostileFeeds, OnlyAFewDownloadsAreUnderWayAtOnce) {
    // Each answer is held long enough that downloads started together overlap at the server.
    HostileServer server({{"/p.png", LoopbackServer::response(200, pngBytes(4, 4))}}, {.maxConnections = 40, .hold = 150ms});
    std::vector<WebRequestRef> downloads;
    for (int i = 0; i < 40; ++i) downloads.push_back(WebService::get().download(server.url("/p.png"), Download::Picture));
    WebService::get().finishInFlight();
    for (const WebRequestRef& d : downloads) EXPECT_EQ(d->error(), "");
    EXPECT_EQ(server.connections(), 40);
    EXPECT_EQ(server.mostOpenAtOnce(), static_cast<int>(WebLimits{}.maxInFlight));
}

} // namespace
} // namespace sw::test
