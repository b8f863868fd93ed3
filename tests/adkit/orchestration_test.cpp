// The kit's ad orchestration: sequences rotating through networks, the failover, the views, and the
// adapter's requests on the simulated ad service.
#include <gtest/gtest.h>

#include <functional>

#include "adkit/cross_promo.h"
#include "adkit/quenzo_sdk.h"
#include "kit_fixture.h"
#include "platform/core/object.h"
#include "platform/services/analytics.h"
#include "platform/services/app_service.h"
#include "platform/services/promo_server.h"
#include "platform/ui/canvas.h"

namespace sw::test {
namespace {

using N = AdNetwork;

// Builds one row of the kit's table. skipFirst is off here unless a test asks for it, while a row
// read from text that leaves it out has it on, so the helper sets it outright instead of keeping
// the default.
AdSequence sequence(std::vector<N> rotation, N failOver = N::EMPTY, N failOver2 = N::EMPTY, bool skipFirst = false) {
    AdSequence s;
    s.adSequence = std::move(rotation);
    s.failOver = failOver;
    s.failOver2 = failOver2;
    s.skipFirst = skipFirst;
    return s;
}

// The tests share one pattern: loadKit registers and loads a scene whose kit makes its first ad
// requests as it starts, settle lets their results come in, and ShowSequence then acts on whatever
// has loaded. Anything that must influence the first requests, such as the fill rate or a
// development build, has to be set before loadKit.
class Orchestration : public KitTest {
protected:
    // Loads a scene whose kit is set up by `setUp` before it comes alive, as a scene file would.
    QuenzoSdk& loadKit(std::function<void(QuenzoSdk&)> setUp) {
        // The kit's interstitial waits for its feed for good: these tests are about the networks.
        FakeTransport::current->held.insert(PromoServer::get().address("/quenzostudioads/qs_android_interstitial.xml"));
        // The builder holds its own copy of setUp because it runs later, when the scene is loaded,
        // and not at this call.
        engine.scenes().add("Menu", [setUp](std::string&) {
            auto s = std::make_unique<Scene>("Menu");
            auto& kit = s->createRoot("QuenzoSdk").addComponent<QuenzoSdk>();
            // The kit only finishes its start-up when it finds this template; with an unknown name
            // it stays uninitialized and requests no ads.
            kit.QuenzoCrossPromo.name = "cross_promo";
            // Each unit gets a different id, so a test can tell from the unit of a request which
            // field it was taken from.
            kit.gpAdmobInterstitialID = "gp-interstitial";
            kit.gpAdmobHouseInterstitialID = "gp-house";
            kit.gpAdmobRewardedID = "gp-rewarded";
            kit.gpAdmobBannerID = "gp-banner";
            kit.gpAdmobNativeID = "gp-native";
            // Runs after the defaults so that a test can replace them, as the test of the missing
            // template does with the name above.
            setUp(kit);
            return s;
        });
        EXPECT_TRUE(engine.loadSceneNow("Menu"));
        // Drops what the start-up wrote, so a test's expected lines begin with its own first call.
        Log::get().clear();
        return *QuenzoSdk::Instance();
    }
    // With a rate of 1 the tests count on every load to succeed. Tests that never call this rely
    // on loads failing, with "No fill" as the service's message.
    void fill(double rate) { ads::Service::get().setSettings({rate, 0.5}); }
    // Lets every load the service was asked for come in.
    void settle() { runFor(1.0); }
};

// A shown request first moves count on, wrapping at the end of the rotation, then logs the new
// count and the network it moved away from. With two entries the first request logs "1", "EMPTY"
// and the second "0", "QUENZOINTERSTITIAL". Three requests therefore leave count at 1, or at 0
// when the first was skipped, since a skipped request doesn't move the rotation.
TEST_F(Orchestration, SkipFirstSilencesOnlyTheFirstRequestOfARun) {
    struct Case {
        bool skipFirst;
        std::vector<std::string> log;   // after three requests
        int count;
    } cases[] = {
        {true, {"1", "EMPTY", "0", "QUENZOINTERSTITIAL"}, 0},
        {false, {"1", "EMPTY", "0", "QUENZOINTERSTITIAL", "1", "EMPTY"}, 1},
    };
    for (const Case& c : cases) {
        // The fake transport has to be in place before loadKit, which reaches for the current one
        // to hold back the interstitial's feed.
        ClassState::resetAll();
        useFakeTransport();
        Log::get().clear();
        QuenzoSdk& kit = loadKit([&](QuenzoSdk& k) {
            k.adSequences = {AdSequence{}, sequence({N::EMPTY, N::QUENZOINTERSTITIAL}, N::EMPTY, N::EMPTY, c.skipFirst)};
        });
        kit.ShowSequence(1);
        if (c.skipFirst) {
            EXPECT_TRUE(logLines().empty()) << "the first request shows and logs nothing";
            // Skipping uses up isFirst but not a turn: the next request still begins with the
            // first entry of the rotation.
            EXPECT_EQ(kit.adSequences[1].count, 0);
            EXPECT_FALSE(kit.adSequences[1].isFirst);
        } else {
            EXPECT_TRUE(kit.adSequences[1].isFirst) << "never read when skipFirst is off";
        }
        kit.ShowSequence(1);
        kit.ShowSequence(1);
        EXPECT_EQ(logLines(), c.log) << "skipFirst " << c.skipFirst;
        EXPECT_EQ(kit.adSequences[1].count, c.count);
        // The kit survives scene loads, so it is removed here; otherwise the next case would load
        // its scene beside the old kit.
        engine.world().clear();
    }
}

// Each case requests the same failing network and varies only the fallbacks. A fallback equal to
// the failed network ends the matter without a result line and without trying the second. A
// different one is tried and its result logged, and only a False result leads on to the second
// fallback, whose own outcome is not logged.
TEST_F(Orchestration, TheFailoverLogsAndStopsWhereTheTableSays) {
    // Nothing ever loads here, so every network of the ad service fails to show.
    struct Case {
        const char* what;
        N failOver, failOver2;
        std::vector<std::string> log;
        bool houseTried;   // a show attempt of the house interstitial replaces it
    } cases[] = {
        {"fallback equal to the network", N::ADMOBINTERSTITIAL, N::ADMOBHOUSEINTERSTITIAL,
         {"0", "ADMOBINTERSTITIAL", "Failed: ADMOBINTERSTITIAL"}, false},
        {"own interstitial counts as shown", N::QUENZOINTERSTITIAL, N::ADMOBHOUSEINTERSTITIAL,
         {"0", "ADMOBINTERSTITIAL", "Failed: ADMOBINTERSTITIAL", "fail over result True"}, false},
        {"failing fallback tries the second", N::ADMOBREWARDEDVIDEO, N::ADMOBHOUSEINTERSTITIAL,
         {"0", "ADMOBINTERSTITIAL", "Failed: ADMOBINTERSTITIAL", "fail over result False"}, true},
        {"second equal to the first", N::ADMOBHOUSEINTERSTITIAL, N::ADMOBHOUSEINTERSTITIAL,
         {"0", "ADMOBINTERSTITIAL", "Failed: ADMOBINTERSTITIAL", "fail over result False"}, true},
        {"EMPTY fallback shows nothing, successfully", N::EMPTY, N::ADMOBHOUSEINTERSTITIAL,
         {"0", "ADMOBINTERSTITIAL", "Failed: ADMOBINTERSTITIAL", "fail over result True"}, false},
    };
    for (const Case& c : cases) {
        ClassState::resetAll();
        useFakeTransport();
        QuenzoSdk& kit = loadKit([&](QuenzoSdk& k) {
            // The last row is never requested. It names the house network in a rotation, which
            // makes the kit preload that interstitial, so there is one to compare with before the
            // request.
            k.adSequences = {AdSequence{}, sequence({N::ADMOBINTERSTITIAL}, c.failOver, c.failOver2),
                             sequence({N::ADMOBHOUSEINTERSTITIAL})};
        });
        settle();
        // Loads that come in can log lines of their own, so the log is emptied after settling and
        // holds just the lines of the request below.
        Log::get().clear();
        // A show attempt puts a new object in place of the old interstitial even when the show
        // fails, so a changed pointer reveals an attempt that the log doesn't mention.
        const auto* houseBefore = kit.adMob->houseInterstitial.get();
        kit.ShowSequence(1);
        EXPECT_EQ(logLines(), c.log) << c.what;
        // The second fallback is tried once at most: equal fallbacks don't show the same network twice.
        EXPECT_EQ(kit.adMob->houseInterstitial.get() != houseBefore, c.houseTried) << c.what;
        engine.world().clear();
    }
}

// Three requests on a rotation of two cover a success, an EMPTY turn and a failure. The logged
// counts run 1, 0, 1, so the rotation advances in the same way after each.
TEST_F(Orchestration, TheRotationMovesOnWhetherOrNotTheNetworkShowed) {
    // Set before the kit loads, because the interstitial is already requested during start-up.
    fill(1);
    QuenzoSdk& kit = loadKit([](QuenzoSdk& k) {
        k.adSequences = {AdSequence{}, sequence({N::ADMOBINTERSTITIAL, N::EMPTY}, N::EMPTY, N::EMPTY)};
    });
    // Without this wait the preloaded interstitial would not have arrived, and the first request
    // would fail as the third one does.
    settle();
    kit.ShowSequence(1);   // loaded: shown
    ASSERT_TRUE(kit.adMob->interstitial);
    EXPECT_FALSE(kit.adMob->interstitial->isLoaded()) << "a fresh one was asked for at once";
    kit.ShowSequence(1);   // EMPTY: nothing, no failover
    // No time passes between the three requests, so the replacement asked for by the first show
    // can't have come in.
    kit.ShowSequence(1);   // the fresh interstitial has not loaded yet: fails
    EXPECT_EQ(logLines(), (std::vector<std::string>{"1", "ADMOBINTERSTITIAL", "0", "EMPTY", "1", "ADMOBINTERSTITIAL",
                                                    "Failed: ADMOBINTERSTITIAL", "fail over result True"}));
    // The kit's own pointer has moved on to the replacement, so the shown ad is looked for in the
    // service's list. That list holds weak pointers, and entries whose ad is gone are passed over.
    bool onScreen = false;
    for (auto& w : ads::Service::get().interstitials)
        if (auto ad = w.lock(); ad && ad->onScreen()) onScreen = true;
    EXPECT_TRUE(onScreen) << "the first, loaded interstitial is on screen";
}

TEST_F(Orchestration, SequenceNumbersOutsideTheTableOrEmptyRotationsDoNothing) {
    QuenzoSdk& kit = loadKit([](QuenzoSdk& k) { k.adSequences = {AdSequence{}, sequence({N::EMPTY})}; });
    // The table has rows 0 and 1, so -1, 2 and 7 lie outside it. Row 0 exists but its rotation is
    // empty, which leaves no entry to pick and must be caught before the rotation is read.
    for (int id : {-1, 2, 7, 0}) kit.ShowSequence(id);
    EXPECT_TRUE(logLines().empty());
}

// Both rows name the interstitial in their rotation and the house interstitial as failOver, so
// fallbacks are preloaded as well as rotations. Four mentions give two interstitials, and the
// rewarded video is not part of that list.
TEST_F(Orchestration, EveryNamedKindIsPreloadedOnceHoweverManySequencesNameIt) {
    QuenzoSdk& kit = loadKit([](QuenzoSdk& k) {
        k.adSequences = {sequence({N::ADMOBINTERSTITIAL}, N::ADMOBHOUSEINTERSTITIAL),
                         sequence({N::ADMOBINTERSTITIAL, N::ADMOBREWARDEDVIDEO}, N::ADMOBHOUSEINTERSTITIAL)};
    });
    EXPECT_TRUE(kit.initialized);
    EXPECT_TRUE(kit.initAdmobInterstitial && kit.initAdmobHouseInterstitial && kit.initAdmobRewarded);
    EXPECT_EQ(ads::Service::get().interstitials.size(), 2u) << "one interstitial and one house interstitial";
    // No sequence names the banner or the native view and their switches are off, so neither is
    // set up.
    EXPECT_FALSE(kit.initAdmobBanner || kit.initAdmobNative);
    EXPECT_FALSE(kit.adMob->bannerView || kit.adMob->nativeExpressAdView);
}

// The store addresses are worked out even though the template is missing, but the ad requests wait
// for it, including the banner that was switched on.
TEST_F(Orchestration, WithoutItsInterstitialTemplateTheKitRequestsNothingAndTriesAgain) {
    QuenzoSdk& kit = loadKit([](QuenzoSdk& k) {
        k.QuenzoCrossPromo.name = "missing";
        k.admobBanner = true;
        k.adSequences = {sequence({N::ADMOBINTERSTITIAL})};
    });
    EXPECT_FALSE(kit.initialized);
    EXPECT_FALSE(kit.adMob->bannerView || kit.adMob->interstitial);
    EXPECT_EQ(kit.RateUsURL(), "https://play.google.com/store/apps/details?id=com.sitework.game") << "the store part ran";
    kit.QuenzoCrossPromo.name = "cross_promo";
    // Asking for the kit is what repeats the unfinished start-up. Correcting the name changes
    // nothing until this call, so it has to come before the checks below.
    EXPECT_EQ(QuenzoSdk::Instance(), &kit);
    EXPECT_TRUE(kit.initialized);
    EXPECT_TRUE(kit.adMob->bannerView && kit.adMob->interstitial);
    ASSERT_TRUE(kit.crossPromo);
    EXPECT_TRUE(kit.crossPromo->object().isDescendantOf(kit.object()));
}

// Sizes 0 to 4 each map to a size of the service; the full-width one reports 0 by 0 with its flag
// set. The value 5 matches none of them and must lead to no request at all, not to some default
// size.
TEST_F(Orchestration, BannerSizesPickTheServiceSizes) {
    struct Case {
        int size;
        bool requested;
        int width, height;
        bool fullWidth;
    } cases[] = {{0, true, 320, 50, false}, {1, true, 300, 250, false}, {2, true, 468, 60, false},
                 {3, true, 728, 90, false}, {4, true, 0, 0, true},      {5, false, 0, 0, false}};
    for (const Case& c : cases) {
        ClassState::resetAll();
        useFakeTransport();
        QuenzoSdk& kit = loadKit([&](QuenzoSdk& k) {
            k.admobBanner = true;
            k.admobBannerSize = static_cast<BannerSize>(c.size);
            k.admobBannerPosition = ads::Anchor::Top;
        });
        EXPECT_TRUE(kit.initAdmobBanner) << "set whether or not a banner was asked for";
        ASSERT_EQ(static_cast<bool>(kit.adMob->bannerView), c.requested) << c.size;
        if (c.requested) {
            const ads::Size s = kit.adMob->bannerView->size();
            EXPECT_EQ(s.width, c.width);
            EXPECT_EQ(s.height, c.height);
            EXPECT_EQ(s.fullWidth, c.fullWidth);
            EXPECT_EQ(kit.adMob->bannerView->anchor(), ads::Anchor::Top);
        }
        // A repeated set-up must not load again: sizes 0 to 4 stay at one load, and size 5 still
        // has no view.
        kit.initializeAdmobBanner();
        EXPECT_EQ(kit.adMob->bannerView ? kit.adMob->bannerView->loads() : 0, c.requested ? 1 : 0) << "never again";
        engine.world().clear();
    }
}

// Without a banner both calls must pass quietly over the missing view. The second half starts
// afresh with a kit that has one, and hides and shows it before its ad has had time to load.
TEST_F(Orchestration, BannerShowAndHideNeedABanner) {
    QuenzoSdk& kit = loadKit([](QuenzoSdk&) {});
    kit.ShowBanner();
    kit.HideBanner();
    EXPECT_FALSE(kit.adMob->bannerView);
    ClassState::resetAll();
    useFakeTransport();
    engine.world().clear();
    QuenzoSdk& withBanner = loadKit([](QuenzoSdk& k) { k.admobBanner = true; });
    withBanner.HideBanner();
    EXPECT_TRUE(withBanner.adMob->bannerView->hidden());
    withBanner.ShowBanner();
    EXPECT_FALSE(withBanner.adMob->bannerView->hidden());
}

// The native view isn't switched on here, so the first ShowNative creates and requests it, and the
// second only shows the same view, leaving loads at 1.
TEST_F(Orchestration, TheNativeViewIsRequestedOnceAndHiddenAtEveryLoadWhenAskedTo) {
    fill(1);
    QuenzoSdk& kit = loadKit([](QuenzoSdk& k) {
        k.hideNativeOnStart = true;
        k.admobNativePosition = ads::Anchor::Bottom;
    });
    kit.ShowNative();
    kit.ShowNative();
    ASSERT_TRUE(kit.adMob->nativeExpressAdView);
    ads::AdView& view = *kit.adMob->nativeExpressAdView;
    EXPECT_EQ(view.loads(), 1);
    EXPECT_EQ(view.size().width, 360);
    EXPECT_EQ(view.size().height, 320);
    // hideNativeOnStart doesn't act on the request itself; the view stays visible until the load
    // event arrives.
    EXPECT_FALSE(view.hidden());
    settle();
    EXPECT_TRUE(view.hidden()) << "hidden as its ad loaded";
    EXPECT_EQ(logLines(), std::vector<std::string>{"OnAdLoaded event received."});
    kit.ShowNative();
    EXPECT_FALSE(view.hidden());
    // Loads on the view directly, bypassing the kit, to prove that the hiding hangs on every load
    // event and not on the first one alone.
    view.loadAd(ads::buildRequest());   // the view refreshes its ad
    settle();
    EXPECT_TRUE(view.hidden()) << "hidden again at the next load, after a show";
    kit.HideNative();
    EXPECT_TRUE(view.hidden());
}

// The banner and the native view share one failure handler text, so two failed loads give the same
// line twice, "Interstitial" included, although neither is an interstitial.
TEST_F(Orchestration, FailedViewLoadsLogTheServiceMessageForBothViews) {
    QuenzoSdk& kit = loadKit([](QuenzoSdk& k) {
        k.admobBanner = true;
        k.admobNative = true;
    });
    settle();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Interstitial Failed to load: No fill", "Interstitial Failed to load: No fill"}));
    EXPECT_FALSE(kit.adMob->bannerView->loaded());
}

// The ad service's messages and names come from outside, like a feed's text: one line each.
TEST(AdMobEvents, OutsideTextInTheirLinesIsEscaped) {
    // This test has no engine fixture to prepare the log, so it sets it up itself and empties it
    // again at the end, because the log is shared with other tests.
    Log::get().toNowhere();
    Log::get().clear();
    AdMob adMob;
    // An unescaped line break would let the message forge a second log line. It comes out as the
    // four characters \x0A, and the escape character below as \x1B, in upper-case hex.
    adMob.HandleOnAdFailedToLoad("No fill\nLevel Complete Fun");
    adMob.HandleRewardBasedVideoFailedToLoad("No fill\x1b[2J");
    adMob.HandleRewardBasedVideoRewarded("coins\nIt is Picked", 1);
    EXPECT_EQ(Log::get().lines(), (std::vector<std::string>{
                                      "Interstitial Failed to load: No fill\\x0ALevel Complete Fun",
                                      "HandleRewardBasedVideoFailedToLoad event received with message: No fill\\x1B[2J",
                                      "HandleRewardBasedVideoRewarded event received for 1 coins\\x0AIt is Picked",
                                  }));
    Log::get().clear();
}

// The amount is a double, but a whole one is written without decimals: 10 gives "10" and 2.5 gives
// "2.5".
TEST_F(Orchestration, TheRewardIsOnlyLoggedInGeneralDecimalForm) {
    struct Case {
        double amount;
        const char* line;
    } cases[] = {{10, "HandleRewardBasedVideoRewarded event received for 10 coins"},
                 {2.5, "HandleRewardBasedVideoRewarded event received for 2.5 coins"}};
    for (const Case& c : cases) {
        ClassState::resetAll();
        useFakeTransport();
        // Comes after the reset and before loadKit, so the rate holds when the kit preloads the
        // video.
        fill(1);
        QuenzoSdk& kit = loadKit([](QuenzoSdk& k) { k.adSequences = {sequence({N::ADMOBREWARDEDVIDEO})}; });
        ads::RewardedVideo::instance().reward.amount = c.amount;
        settle();
        EXPECT_EQ(logLines(), std::vector<std::string>{"HandleRewardBasedVideoLoaded event received"});
        Log::get().clear();
        kit.ShowSequence(0);
        // Runs just past the countdown, since the reward is given only when it ends. The video
        // requested by the show loads in the meantime, which is why its Loaded line stands before
        // the reward's.
        runFor(ads::RewardedVideo::kCountdownSeconds + 0.1);
        // The second request (made by the show) does not wire the handlers twice: one line each.
        EXPECT_EQ(logLines(), (std::vector<std::string>{"0", "ADMOBREWARDEDVIDEO", "HandleRewardBasedVideoOpened event received",
                                                        "HandleRewardBasedVideoStarted event received",
                                                        "HandleRewardBasedVideoLoaded event received", c.line}));
        ads::RewardedVideo::instance().close();
        EXPECT_EQ(logLines().back(), "HandleRewardBasedVideoClosed event received");
        engine.world().clear();
    }
}

// Runs the same kit twice and compares the unit each ad was requested with: the test units in a
// development build, the kit's own ids otherwise.
TEST_F(Orchestration, DevelopmentBuildsRequestOnlyTestUnitsAndEveryRequestIsChildDirected) {
    for (bool development : {true, false}) {
        ClassState::resetAll();
        useFakeTransport();
        // The unit is chosen when a request is made, and the first requests go out while the scene
        // loads, so the build kind must be set by then.
        AppService::get().setDevelopmentBuild(development);
        QuenzoSdk& kit = loadKit([](QuenzoSdk& k) {
            k.admobBanner = k.admobNative = true;
            k.adSequences = {sequence({N::ADMOBINTERSTITIAL, N::ADMOBHOUSEINTERSTITIAL, N::ADMOBREWARDEDVIDEO})};
        });
        AdMob& ad = *kit.adMob;
        // The two interstitials share one test unit, so only the pass with the given ids can show
        // that they aren't mixed up.
        struct Unit {
            std::string seen;
            const char* test;
            const char* given;
        } units[] = {{ad.bannerView->unit(), AdTestUnits::kBanner, "gp-banner"},
                     {ad.nativeExpressAdView->unit(), AdTestUnits::kNativeExpress, "gp-native"},
                     {ad.interstitial->unit(), AdTestUnits::kInterstitial, "gp-interstitial"},
                     {ad.houseInterstitial->unit(), AdTestUnits::kInterstitial, "gp-house"},
                     {ad.rewardBasedVideo->unit(), AdTestUnits::kRewardedVideo, "gp-rewarded"}};
        for (const Unit& u : units) EXPECT_EQ(u.seen, development ? u.test : u.given);
        EXPECT_TRUE(ad.bannerView->lastRequestChildDirected() && ad.nativeExpressAdView->lastRequestChildDirected() &&
                    ad.interstitial->lastRequestChildDirected() && ad.houseInterstitial->lastRequestChildDirected());
        engine.world().clear();
    }
}

TEST_F(Orchestration, AnalyticsAndTheVideoStubs) {
    QuenzoSdk& kit = loadKit([](QuenzoSdk&) {});
    kit.LogScreen("MainMenu");
    kit.SetGenderAge(AnalyticsGender::Female, 30);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, and the birth year is the current local year less the age: with
    // tm_year 124, 124 + 1900 - 30 gives 1994.
    const int year = local.tm_year + 1900 - 30;
    EXPECT_EQ(Analytics::get().lines(),
              (std::vector<std::string>{"event MainMenu", "gender Female", "birth year " + std::to_string(year)}));
    // All three calls answer true, which also means that && runs each of them, yet only two leave
    // a line in the log.
    EXPECT_TRUE(kit.ShowVideoAd() && kit.ShowVideoRewardedAd() && kit.isVideoRewardedAvailable());
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Gender set : Female Birth year: " + std::to_string(year),
                                                    "Please use admob mediation", "Please use admob mediation"}));
}

// Fields left out of a row read as EMPTY, and skipFirst as true. A row is refused for a network
// name that isn't complete ("ADMOB"), a boolean that isn't in lower case ("False") or an unknown
// field ("fallback").
TEST_F(Orchestration, SequenceRowsReadFromSceneText) {
    struct Case {
        const char* text;
        std::vector<N> rotation;
        N failOver, failOver2;
        bool skipFirst;
        bool ok;
    } cases[] = {
        {"ADMOBINTERSTITIAL, QUENZOINTERSTITIAL; failOver: EMPTY; failOver2: ADMOBREWARDEDVIDEO; skipFirst: false",
         {N::ADMOBINTERSTITIAL, N::QUENZOINTERSTITIAL}, N::EMPTY, N::ADMOBREWARDEDVIDEO, false, true},
        {"", {}, N::EMPTY, N::EMPTY, true, true},
        {"EMPTY; failOver: QUENZOINTERSTITIAL", {N::EMPTY}, N::QUENZOINTERSTITIAL, N::EMPTY, true, true},
        {"ADMOB", {}, N::EMPTY, N::EMPTY, true, false},
        {"EMPTY; skipFirst: False", {}, N::EMPTY, N::EMPTY, true, false},
        {"EMPTY; fallback: EMPTY", {}, N::EMPTY, N::EMPTY, true, false},
    };
    for (const Case& c : cases) {
        AdSequence s;
        std::string error;
        ASSERT_EQ(adSequenceCodec().parse(&s, c.text, error), c.ok) << c.text << ": " << error;
        // A refused row must explain itself. Its fields are not compared, so the other values in
        // the failing cases carry no meaning.
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(s.adSequence, c.rotation) << c.text;
        EXPECT_EQ(s.failOver, c.failOver);
        EXPECT_EQ(s.failOver2, c.failOver2);
        EXPECT_EQ(s.skipFirst, c.skipFirst);
        // Reads the printed row into a fresh object, so nothing left over from the first parse can
        // make the comparison pass.
        AdSequence again;
        EXPECT_TRUE(adSequenceCodec().parse(&again, adSequenceCodec().print(&s), error)) << "printed rows read back";
        EXPECT_EQ(again.adSequence, s.adSequence);
    }
}

} // namespace
} // namespace sw::test
