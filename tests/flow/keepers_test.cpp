// The keepers (the screen keeper, the generic keep-alive and the ad kit) and the splash screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "adkit/quenzo_sdk.h"
#include "flow/keep_across_scenes.h"
#include "flow/keep_screen_on.h"
#include "flow/splash_scene.h"
#include "flow_fixture.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"

namespace sw::test {
namespace {

// Adds nothing to FlowTest; it only gives these tests a suite name of their own.
class Keepers : public FlowTest {};

// The screen keeper, the generic keep-alive and the ad kit each keep the first object that carries
// them for the whole run; a later copy, however its object is named, removes itself with its
// children as it arrives, and the rest of its scene goes on.
TEST_F(Keepers, TheFirstCopySurvivesLoadsAndALaterOneRemovesItself) {
    // One row runs the same two-scene story for one kind of keeper. The callbacks hold what
    // differs: how the component is placed, how its copies are counted, and what must be true
    // afterwards.
    struct Case {
        const char* what;
        const char* firstCarrier;
        const char* laterCarrier;
        // Puts the keeper on its carrier in the first (0) or the later (1) scene.
        std::function<void(Object&, int)> place;
        std::function<std::size_t(World&)> copies;
        // What else holds once the later scene is in.
        std::function<void(const std::vector<std::string>& log)> alsoHolds;
    };
    const Case cases[] = {
        {"the screen keeper", "ScreenKeeper", "ScreenKeeper",
         [](Object& o, int) { o.addComponent<KeepScreenOn>(); },
         [](World& w) { return w.findAll<KeepScreenOn>().size(); },
         [](const std::vector<std::string>&) {
             // The test sets the timeout to 30 after the first keeper has started, so reading
             // kNeverSleep here means it was set again when the later scene came in.
             EXPECT_EQ(AppService::get().sleepTimeout(), AppService::kNeverSleep) << "the copy still keeps the screen on";
             EXPECT_EQ(Log::get().notes().back(), "Screen sleep timeout: never") << "an engine note, not a game line";
         }},
        {"the keep-alive", "MusicPlayer", "EventSystem",
         [](Object& o, int) { o.addComponent<KeepAcrossScenes>(); },
         [](World& w) { return w.findAll<KeepAcrossScenes>().size(); },
         [](const std::vector<std::string>& log) {
             // Only lines beginning with "Dont" are compared, so other log lines don't matter. The
             // later carrier logs its line too, although it is about to remove itself.
             std::vector<std::string> said;
             std::copy_if(log.begin(), log.end(), std::back_inserter(said), [](const std::string& l) { return l.starts_with("Dont"); });
             EXPECT_EQ(said, (std::vector<std::string>{"Dont destroy : MusicPlayer", "Dont destroy : EventSystem"}));
         }},
        {"the ad kit", "QuenzoSdk", "QuenzoSdk",
         [](Object& o, int scene) {
             auto& kit = o.addComponent<QuenzoSdk>();
             // The two scenes get different stores and addresses, so the address read at the end
             // tells which copy's state is in use.
             kit.androidStore = scene == 0 ? AndroidStore::Google : AndroidStore::Amazon;
             kit.gpMoreFunURL = scene == 0 ? "https://first.example/" : "";
         },
         [](World& w) { return w.findAll<QuenzoSdk>().size(); },
         [](const std::vector<std::string>&) {
             ASSERT_NE(QuenzoSdk::Instance(), nullptr);
             EXPECT_EQ(QuenzoSdk::Instance()->MoreFunURL(), "https://first.example/") << "the first keeps its state";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClassState::resetAll();
        Log::get().clear();
        const char* scenes[] = {"Splash", "MainMenu"};
        for (int i = 0; i < 2; ++i)
            engine.scenes().add(scenes[i], [&c, i, name = std::string(scenes[i])](std::string&) {
                auto s = std::make_unique<Scene>(name);
                Object& carrier = s->createRoot(i == 0 ? c.firstCarrier : c.laterCarrier);
                // Both carriers get a child of the same name; a lookup that leads to the first
                // carrier's child shows which one is left.
                carrier.addChild("Part");
                c.place(carrier, i);
                s->createRoot(name + "Panel");
                return s;
            });
        ASSERT_TRUE(engine.loadSceneNow("Splash"));
        // The pointer is kept across the load, so the later comparison proves it is the same
        // object and not an equal one.
        Object* first = world().find(c.firstCarrier);
        ASSERT_NE(first, nullptr);
        AppService::get().setSleepTimeout(30);

        engine.requestScene("MainMenu");
        // requestScene only asks for the load; these frames carry it out and let the extra copy
        // go.
        runFrames(2);
        EXPECT_EQ(c.copies(world()), 1u);
        EXPECT_EQ(world().findPath(std::string("/") + c.firstCarrier), first) << "kept under its own root name";
        EXPECT_EQ(world().find("Part"), first->findChild("Part")) << "the later copy went with its children";
        EXPECT_NE(world().find("MainMenuPanel"), nullptr) << "the later scene's other objects are alive";
        // Without this, a load that dropped nothing would look like a keeper that survived.
        EXPECT_EQ(world().find("SplashPanel"), nullptr);
        c.alsoHolds(logLines());

        // The survivor outlasts scene loads, so it is destroyed by hand, or the next case would
        // start with it still in the world.
        world().destroy(*first);
        runFrames(1);
    }
}

TEST_F(Keepers, SplashShowsTheIndicatorAndGoesToTheMenuAfterThreeSeconds) {
    engine.scenes().add("Splash", [](std::string&) {
        auto s = std::make_unique<Scene>("Splash");
        s->createRoot("Splash").addComponent<SplashScene>();
        return s;
    });
    addEmptyScene("MainMenu");
    ASSERT_TRUE(engine.loadSceneNow("Splash"));
    runFrames(1);
    EXPECT_TRUE(AppService::get().activityIndicatorShown());
    EXPECT_EQ(AppService::get().activityIndicatorStyle(), IndicatorStyle::Large);
    // One frame plus 2.9 s stays short of the three seconds; the further 0.2 s passes them.
    runFor(2.9);
    EXPECT_EQ(engine.sceneName(), "Splash");
    runFor(0.2);
    EXPECT_EQ(engine.sceneName(), "MainMenu");
}

} // namespace
} // namespace sw::test
