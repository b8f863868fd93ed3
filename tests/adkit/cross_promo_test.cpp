// The kit's cross-promotion: the interstitial and the icon, each loading its feed, picking the next
// game of the rotation at each load and showing it once its picture is there.
#include <gtest/gtest.h>

#include <algorithm>

#include "adkit/cross_promo.h"
#include "adkit/promo_icon2.h"
#include "adkit/quenzo_server_ads.h"
#include "adkit/test_promo.h"
#include "kit_fixture.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"
#include "platform/services/promo_server.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_elements.h"
#include "platform/ui/ui_factory.h"

namespace sw::test {
namespace {

// Gives the tests a copy of the interstitial or an icon on request, over faked downloads. Nothing
// is loaded until frames run, so a test sets its answers and its held addresses first and then
// calls settle().
class Promotion : public KitTest {
protected:
    Promotion() {
        // Stands in for the browser: each address is recorded in opened and reported as opened.
        AppService::get().setUrlOpener([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
        Object& menu = world().scene().createRoot("Menu");
        // A canvas with a known order for the interstitial to rise above; the sort order test
        // counts from this 7.
        menu.addComponent<Canvas>().sortOrder = 7;
    }
    // The component sits somewhere below the copy's root, so a test that removes the copy destroys
    // promo.object().root() and not just the component's own object.
    CrossPromo& addInterstitial() {
        Object& copy = world().instantiate(*templates.prototype("cross_promo"));
        return *copy.getComponentInChildren<CrossPromo>(true);
    }
    // Builds the icon by hand instead of from a template. The CanvasGroup is what the tests read
    // to tell whether the icon shows, and promoImage is connected before the first frame runs.
    PromoIcon2& addIcon() {
        Object& canvas = createCanvas(world(), "IconCanvas");
        Object& o = createElement(canvas, "Icon", {24, 24, 150, 150});
        o.addComponent<CanvasGroup>();
        auto& image = o.addComponent<RawImage>();
        auto& icon = o.addComponent<PromoIcon2>();
        icon.promoImage = &image;
        return icon;
    }
    // Enough frames for a download answered at the next collect to reach its sequence.
    void settle() { runFrames(3); }
    float alpha(CrossPromo& p) { return p.object().getComponent<CanvasGroup>()->alpha; }
    // Both have to hold: an enabled canvas at alpha 0 counts as hidden, and so does a disabled one
    // at alpha 1.
    bool onScreen(CrossPromo& p) { return p.thisCanv->enabled() && alpha(p) == 1; }

    // Worked out once, when the fixture is built, from the host set at that time. A test that
    // changed the host afterwards would be answering addresses that are no longer asked for.
    const std::string interstitialFeed = PromoServer::get().address("/quenzostudioads/qs_android_interstitial.xml");
    const std::string iconFeed = PromoServer::get().address("/quenzostudioads/qs_android_icon2.xml");
    std::vector<std::string> opened;
};

// Places are matched by id and not by position: with ids 2, 1, 3 the first load still takes Game
// 1. In the row with a link to this game, the loads go 1, then 2 (skipped) and 3, then 1, then 2
// (skipped) and 3, which gives four titles and two log lines. With count 0 the rotation stays at
// place 1.
TEST_F(Promotion, EachLoadTakesTheNextGameOfTheRotation) {
    struct Case {
        const char* what;
        int count;
        std::vector<int> ids, selfLinks;
        std::vector<std::string> titles;   // after the first frame's load and then each request
        std::vector<std::string> log;
    } cases[] = {
        {"count 3", 3, {1, 2, 3}, {}, {"Game 1", "Game 2", "Game 3", "Game 1"}, {}},
        {"a link to this game is skipped", 3, {1, 2, 3}, {2}, {"Game 1", "Game 3", "Game 1", "Game 3"},
         {"name matched intersitial", "name matched intersitial"}},
        {"count 0 always takes the first", 0, {2, 1, 3}, {}, {"Game 1", "Game 1", "Game 1"}, {}},
        {"entries listed out of order", 3, {3, 2, 1}, {}, {"Game 1", "Game 2", "Game 3"}, {}},
    };
    for (const Case& c : cases) {
        // The place in the rotation belongs to the class and outlives a copy. Without the reset
        // the second case would start where the first stopped, at Game 2.
        ClassState::resetAll();
        // A new transport for each case, with no answers or requests left over. From here on the
        // case steers this one and not the fixture's web.
        FakeTransport& fake = useFakeTransport();
        fake.answers[interstitialFeed].body = promoFeed(c.count, c.ids, c.selfLinks);
        Log::get().clear();
        CrossPromo& promo = addInterstitial();
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < c.titles.size(); ++i) {
            // The first title comes from the load that the copy starts by itself, so only the
            // later ones are requested.
            if (i > 0) promo.requestQuenzoAds();
            settle();
            titles.push_back(promo.promoText);
        }
        EXPECT_EQ(titles, c.titles) << c.what;
        EXPECT_EQ(logLines(), c.log) << c.what;
        EXPECT_EQ(promo.link.find(AppService::get().identifier()), std::string::npos) << "never left on this game";
        world().destroy(promo.object().root());
        runFrames(1);
    }
}

// The first load takes One at place 1. The second is at place 2, where the entry for this game
// comes first: it is logged and the reading of that feed stops, so Two, further down at the same
// place, is passed over. With count 2 the rotation then wraps to place 1, and One is promoted
// again.
TEST_F(Promotion, AnEntryForThisGameEndsTheFeedForTheNextLoad) {
    const std::string self = AppService::get().identifier();
    web.answers[interstitialFeed].body =
        "<games><count id='2'/>"
        "<game id='1'><promoText>One</promoText><thumbURL>http://promo.test/1.png</thumbURL><Link>https://s/one</Link></game>"
        "<game id='2'><promoText>Us</promoText><thumbURL>http://promo.test/9.png</thumbURL><Link>https://s/" + self + "</Link></game>"
        "<game id='2'><promoText>Two</promoText><thumbURL>http://promo.test/2.png</thumbURL><Link>https://s/two</Link></game>"
        "</games>";
    CrossPromo& promo = addInterstitial();
    settle();
    promo.requestQuenzoAds();
    settle();
    EXPECT_EQ(logLines(), std::vector<std::string>{"name matched intersitial"});
    EXPECT_EQ(promo.promoText, "One") << "the later entry of the same place is not taken";
    EXPECT_EQ(std::count(web.requested.begin(), web.requested.end(), "http://promo.test/2.png"), 0);
    // The skipped entry's picture is not asked for either: the link is checked before a download
    // is started.
    EXPECT_EQ(std::count(web.requested.begin(), web.requested.end(), "http://promo.test/9.png"), 0);
}

// A skipped game leads to another load, which would go on forever if every place held this game.
// The readers stop after count + 1 downloads: 1 + 1 = 2 for the interstitial and 2 + 1 = 3 for the
// icon. Thirty frames are far more than that takes, so an endless loop would show up as a higher
// number.
TEST_F(Promotion, AFeedThatNamesOnlyThisGameIsNotDownloadedForever) {
    web.answers[interstitialFeed].body = promoFeed(1, {1}, {1});
    web.answers[iconFeed].body = promoFeed(2, {1, 2}, {1, 2});
    addInterstitial();
    addIcon();
    runFrames(30);
    EXPECT_EQ(std::count(web.requested.begin(), web.requested.end(), interstitialFeed), 2) << "once, and once more";
    EXPECT_EQ(std::count(web.requested.begin(), web.requested.end(), iconFeed), 3) << "once, and once for each place";
}

// Unlike an entry for this game, an ordinary match doesn't end the reading. Both entries at place
// 1 are taken in feed order, each starts its picture download, and the text of the later one
// stays.
TEST_F(Promotion, EntriesSharingAPlaceAreAllTaken) {
    web.answers[interstitialFeed].body =
        "<games><game id='1'><promoText>A</promoText><thumbURL>http://promo.test/1.png</thumbURL><Link>https://s/a</Link></game>"
        "<game id='1'><promoText>B</promoText><thumbURL>http://promo.test/2.png</thumbURL><Link>https://s/b</Link></game></games>";
    CrossPromo& promo = addInterstitial();
    settle();
    EXPECT_EQ(promo.promoText, "B");
    EXPECT_EQ(web.requested, (std::vector<std::string>{interstitialFeed, "http://promo.test/1.png", "http://promo.test/2.png"}));
}

// Walks through the three states of a load by holding the answers back: no feed yet, feed read but
// picture missing, picture there. A show request is ignored silently in the first, logged in the
// second and honoured in the third.
TEST_F(Promotion, TheInterstitialShowsOnlyOnceThePictureIsThere) {
    web.answers[interstitialFeed].body = promoFeed(3, {1, 2, 3});
    answerPictures(3);
    web.held.insert(interstitialFeed);
    CrossPromo& promo = addInterstitial();
    settle();
    promo.showQuenzoAds();
    EXPECT_TRUE(logLines().empty()) << "before the feed: nothing, silently";
    EXPECT_FALSE(onScreen(promo));

    // Held before the feed is released; otherwise the frames of settle() could carry the load past
    // the state to be checked.
    web.held.insert("http://promo.test/1.png");
    web.release(interstitialFeed);
    settle();
    EXPECT_EQ(promo.txtTitle->text, "Game 1") << "the title goes in as the picture download starts";
    promo.showQuenzoAds();
    EXPECT_EQ(logLines(), std::vector<std::string>{"no ads available"});
    EXPECT_FALSE(onScreen(promo));

    web.release("http://promo.test/1.png");
    settle();
    promo.showQuenzoAds();
    EXPECT_TRUE(onScreen(promo));
    EXPECT_EQ(promo.imgPromo512->texture, promo.www->textureName());
    // Needed beside the comparison above, which two empty names would pass as well.
    EXPECT_FALSE(promo.imgPromo512->texture.empty());
    // Still the one line from the refused request: a successful show logs nothing.
    EXPECT_EQ(logLines().size(), 1u);
}

// Closing starts the next load, so between the close and the new picture there are two stretches
// to check. While the feed is out, the old game is complete and can show again; once the new feed
// is read, the old picture no longer counts and a show is refused until the new one arrives.
TEST_F(Promotion, ClosingHidesAtOnceAndTheNextShowPromotesTheNextGame) {
    web.answers[interstitialFeed].body = promoFeed(3, {1, 2, 3});
    answerPictures(3);
    CrossPromo& promo = addInterstitial();
    settle();
    promo.showQuenzoAds();
    ASSERT_TRUE(onScreen(promo));
    const std::string firstPicture = promo.imgPromo512->texture;

    // Has to come before the close, which requests this feed.
    web.held.insert(interstitialFeed);
    promo.closePromoGame();
    EXPECT_FALSE(onScreen(promo));
    EXPECT_EQ(alpha(promo), 0);
    settle();
    promo.showQuenzoAds();
    EXPECT_TRUE(onScreen(promo)) << "until the next feed comes, the previous game shows again";
    EXPECT_EQ(promo.promoText, "Game 1");
    EXPECT_EQ(promo.imgPromo512->texture, firstPicture);

    web.held.insert("http://promo.test/2.png");
    web.release(interstitialFeed);
    settle();
    // Drops the lines logged so far, so that the comparison sees only what this refused show
    // writes.
    Log::get().clear();
    promo.showQuenzoAds();
    EXPECT_EQ(logLines(), std::vector<std::string>{"no ads available"}) << "the new picture is on its way";
    web.release("http://promo.test/2.png");
    settle();
    promo.showQuenzoAds();
    EXPECT_TRUE(onScreen(promo));
    EXPECT_EQ(promo.txtTitle->text, "Game 2");
    EXPECT_NE(promo.imgPromo512->texture, firstPicture);
}

// One press does three things: it opens the link of the game on show, hides the interstitial and
// requests the next load, which the last check sees as Game 2.
TEST_F(Promotion, TheOpenButtonOpensTheStoreAndLoadsTheNextGame) {
    web.answers[interstitialFeed].body = promoFeed(3, {1, 2, 3});
    answerPictures(3);
    CrossPromo& promo = addInterstitial();
    settle();
    promo.showQuenzoAds();
    promo.goPromoGame();
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.example/details?id=com.example.game1"});
    EXPECT_FALSE(onScreen(promo));
    settle();
    EXPECT_EQ(promo.promoText, "Game 2");
}

TEST_F(Promotion, LinksThatAreNotWebAddressesAreRefusedAndLogged) {
    AppService::get().setUrlOpener(nullptr);   // the real opener, which checks before it starts anything
    // The reader takes the link as the feed gives it, so the check happens when the address is
    // opened and the refusal is logged there. The game is still promoted and shown up to that
    // point.
    web.answers[interstitialFeed].body =
        "<games><game id='1'><promoText>A</promoText><thumbURL>http://promo.test/1.png</thumbURL>"
        "<Link>javascript:alert(1)</Link></game></games>";
    answerPictures(1);
    CrossPromo& promo = addInterstitial();
    settle();
    promo.showQuenzoAds();
    promo.goPromoGame();
    EXPECT_EQ(logLines(), std::vector<std::string>{"Refused to open URL: only http and https addresses are opened: javascript:alert(1)"});
    EXPECT_FALSE(onScreen(promo)) << "closed all the same";
}

TEST_F(Promotion, EveryLoadRaisesTheInterstitialAboveEveryCanvas) {
    web.answers[interstitialFeed].body = promoFeed(3, {1, 2, 3});
    CrossPromo& promo = addInterstitial();
    settle();
    const int first = promo.thisCanv->sortOrder;
    // Two raises have happened by now: 7 + 1 = 8, then 8 + 1 = 9. The request below adds one more
    // and gives 10, although no other canvas has moved.
    EXPECT_EQ(first, 9) << "above the menu's 7, then above itself";
    promo.requestQuenzoAds();
    settle();
    EXPECT_EQ(promo.thisCanv->sortOrder, first + 1) << "its own order counts too";
}

// In each row the feed is answered, but nothing in it can be promoted. The first lacks place 1,
// where the rotation starts; the last has an id one past 65535, the largest that 16 bits hold.
// Only the first row expects network to be true.
TEST_F(Promotion, FeedsThatGiveNoGameStartNoPictureDownload) {
    struct Case {
        const char* what;
        std::string body;
        std::string error;
        bool network;
        std::vector<std::string> log;
    } cases[] = {
        {"no entry at the picked place", promoFeed(3, {2, 3}), "", true, {}},
        {"a download error", "", "HTTP/1.1 500", false, {"Quenzo Interstitial ERROR: HTTP/1.1 500"}},
        {"an entry without a picture", "<games><game id='1'><promoText>A</promoText><Link>l</Link></game></games>", "", false, {}},
        {"an id out of 16 bits", "<games><game id='65536'/></games>", "", false, {}},
    };
    for (const Case& c : cases) {
        ClassState::resetAll();
        FakeTransport& fake = useFakeTransport();
        fake.answers[interstitialFeed] = {c.body, c.error, false};
        Log::get().clear();
        CrossPromo& promo = addInterstitial();
        settle();
        // The whole list is compared, which rules out a picture download and also a second try at
        // the feed, unlike the skip of this game, which loads again.
        EXPECT_EQ(fake.requested, std::vector<std::string>{interstitialFeed}) << c.what;
        EXPECT_EQ(promo.network, c.network) << c.what;
        EXPECT_EQ(logLines(), c.log) << c.what;
        world().destroy(promo.object().root());
        runFrames(1);
    }
}

// Both readers run side by side on feeds of the same shape. The icon loads twice and ends at place
// 2, the interstitial loads once and stays at 1, so neither moves the other's rotation. The second
// picture is made to fail, to show that the icon stays invisible without one.
TEST_F(Promotion, TheIconShowsOnlyAFullyArrivedPictureAndRotatesOnItsOwn) {
    web.answers[iconFeed].body = promoFeed(3, {1, 2, 3});
    web.answers[interstitialFeed].body = promoFeed(3, {1, 2, 3});
    answerPictures(1);
    web.answers["http://promo.test/2.png"].error = "the picture is not a PNG file";
    CrossPromo& promo = addInterstitial();
    PromoIcon2& icon = addIcon();
    auto iconAlpha = [&] { return icon.object().getComponent<CanvasGroup>()->alpha; };
    settle();
    EXPECT_EQ(iconAlpha(), 1);
    EXPECT_FALSE(icon.promoImage->texture.empty());
    // Both readers load this picture, but only the icon logs the start of it.
    EXPECT_EQ(logLines(), std::vector<std::string>{"starting thumb setting : http://promo.test/1.png"});
    EXPECT_EQ(promo.promoText, "Game 1") << "each has its own rotation";

    icon.goPromoGame();
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.example/details?id=com.example.game1"});
    EXPECT_EQ(iconAlpha(), 0) << "invisible while the next game loads";
    settle();
    EXPECT_EQ(icon.promoText, "Game 2");
    // Alpha was set to 0 by the press and only an arrived picture brings it back, so a failed
    // download leaves the icon hidden.
    EXPECT_EQ(iconAlpha(), 0) << "its picture failed";
    EXPECT_EQ(PromoIcon2::pickGame, 2);
    EXPECT_EQ(CrossPromo::pickGame, 1);
}

// A feed's text and a download's error are outside text: in a log line they stay one line, with
// nothing a terminal acts on, so a feed can't write lines the game's own checks read.
TEST_F(Promotion, OutsideTextInLogLinesIsEscaped) {
    const std::string settingsFeed = PromoServer::get().address("/quenzostudioads/qs_ios_ads_settings.xml");
    const std::string forged = "\nBundle Identifier matched\r\nLevel Complete Fun\x1b[2J";
    // What the log must hold for the text above: each control character becomes a backslash, an x
    // and two capital hex digits, so the line feed (10) turns into \x0A, the carriage return (13)
    // into \x0D and the escape character (27) into \x1B. Printable characters such as [2J stay as
    // they are.
    const std::string escaped = "\\x0ABundle Identifier matched\\x0D\\x0ALevel Complete Fun\\x1B[2J";
    struct Case {
        const char* what;
        std::string iconFeedBody, interstitialError;
        std::vector<std::string> lines;
    } cases[] = {
        // XML reads "\r\n" as "\n".
        {"a picture address",
         "<games><count id='1'/><game id='1'><promoText>A</promoText><thumbURL>http://promo.test/1.png" + forged +
             "</thumbURL><Link>https://play.example/a</Link></game></games>",
         "", {"starting thumb setting : http://promo.test/1.png\\x0ABundle Identifier matched\\x0ALevel Complete Fun\\x1B[2J"}},
        {"a download's error", "", "HTTP/1.1 500" + forged,
         {"Quenzo Interstitial ERROR: HTTP/1.1 500" + escaped, "Quenzo icon ERROR: not here" + escaped,
          "Quenzo icon ERROR: not here" + escaped}},
    };
    for (const Case& c : cases) {
        web.answers.clear();
        // The readers that a case is not about get a feed without games, so that they add no lines
        // of their own to the log.
        if (c.interstitialError.empty()) web.answers[interstitialFeed].body = promoFeed(1, {});
        else web.answers[interstitialFeed].error = c.interstitialError;
        // The icon's feed and the settings feed fail with the same text, so one pass covers both
        // readers.
        if (c.iconFeedBody.empty()) web.answers[iconFeed].error = web.answers[settingsFeed].error = "not here" + forged;
        else web.answers[iconFeed].body = c.iconFeedBody, web.answers[settingsFeed].body = "<games/>";
        Log::get().clear();
        // The roots are kept, since the components sit below canvases of their own and destroying
        // only their objects would leave those behind for the next case.
        Object& copy = addInterstitial().object().root();
        Object& icon = addIcon().object().root();
        Object& settings = world().scene().createRoot("Settings");
        settings.addComponent<QuenzoServerAds>();
        settle();
        EXPECT_EQ(logLines(), c.lines) << c.what;
        for (Object* o : {&copy, &icon, &settings}) world().destroy(*o);
        runFrames(1);
    }
}

TEST_F(Promotion, TheIconTakesTapsOnlyWhileItIsShown) {
    web.answers[iconFeed].body = promoFeed(3, {1, 2, 3});
    answerPictures(1);
    PromoIcon2& icon = addIcon();
    // Lays the canvases out first, because the screen position is read between frames and has to
    // be current. The topmost hit must be the icon itself.
    auto tappable = [&] {
        layoutCanvases();
        return raycastUi(icon.object().getComponent<RectTransform>()->screenCentre()) == &icon.object();
    };
    runFrames(1);
    EXPECT_FALSE(tappable()) << "its picture has not arrived";
    settle();
    EXPECT_TRUE(tappable()) << "shown";
    icon.goPromoGame();
    EXPECT_FALSE(tappable()) << "hidden while the next game loads";
    // Only the first picture has an answer, so however many frames run, the second game never
    // becomes visible or tappable.
    settle();
    EXPECT_FALSE(tappable()) << "the next picture has not arrived";
}

// Taps during launch land where the interstitial's buttons are before it was ever shown; they go
// nowhere, from the copy's creation on, and while its feed and picture load.
TEST_F(Promotion, TheInterstitialTakesNoTapBeforeItIsShown) {
    web.answers[interstitialFeed].body = promoFeed(3, {1, 2, 3});
    answerPictures(1);
    // The shipped template and not the fixture's, since the test is about where the real buttons
    // lie and whether they take a tap.
    TemplateLibrary shipped(SW_ASSETS_DIR "/templates");
    Object& copy = world().instantiate(*shipped.prototype("cross_promo"));
    CrossPromo& promo = *copy.getComponentInChildren<CrossPromo>(true);
    Object& close = *promo.object().findChild("btnClose");
    Object& get = *promo.object().findChild("btnGet");
    auto hit = [&](Object& button) {
        layoutCanvases();
        return raycastUi(button.getComponent<RectTransform>()->screenCentre());
    };
    // The frames add up over the loop: the buttons are probed after 0, 1 and then 4 frames in all,
    // from the bare copy to one whose feed and picture have arrived.
    for (int frames : {0, 1, 3}) {
        runFrames(frames);
        // A null hit means that the tap reaches no element at all, so it doesn't fall through to
        // something else either.
        EXPECT_EQ(hit(close), nullptr) << "after " << frames << " frames";
        EXPECT_EQ(hit(get), nullptr) << "after " << frames << " frames";
    }
    promo.showQuenzoAds();
    EXPECT_EQ(hit(close), &close) << "shown";
}

TEST_F(Promotion, TheIconSkipsThisGame) {
    web.answers[iconFeed].body = promoFeed(2, {1, 2}, {1});
    answerPictures(2);
    PromoIcon2& icon = addIcon();
    settle();
    // Skipping place 1 costs a second feed download before the picture of place 2 is even asked
    // for, so one settle() may be too short.
    settle();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"quenzo icon name matched", "starting thumb setting : http://promo.test/2.png"}));
    EXPECT_EQ(icon.object().getComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(Promotion, TheTestButtonsDriveTheFirstInterstitial) {
    web.answers[interstitialFeed].body = promoFeed(3, {1, 2, 3});
    answerPictures(3);
    CrossPromo& promo = addInterstitial();
    // The buttons are given no interstitial to drive; they have to find the one that is already in
    // the world.
    auto& buttons = world().scene().createRoot("Tester").addComponent<TestPromo>();
    settle();
    buttons.btnQuenzoShowAds();
    EXPECT_TRUE(onScreen(promo));
    buttons.btnQuenzoRequestAds();
    settle();
    EXPECT_EQ(promo.promoText, "Game 2");
}

} // namespace
} // namespace sw::test
