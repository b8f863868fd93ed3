// The screen keeper, the generic keep-alive and the splash screen.
#include <gtest/gtest.h>

#include "flow/keep_across_scenes.h"
#include "flow/keep_screen_on.h"
#include "flow/splash_scene.h"
#include "flow_fixture.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"

namespace sw::test {
namespace {

class Keepers : public FlowTest {
protected:
    template <class Keeper>
    void addSceneWithKeeper(const std::string& scene, const std::string& carrier) {
        engine.scenes().add(scene, [=](std::string&) {
            auto s = std::make_unique<Scene>(scene);
            s->createRoot(carrier).addComponent<Keeper>();
            s->createRoot(scene + "Panel");
            return s;
        });
    }
};

TEST_F(Keepers, TheScreenKeeperSurvivesAndASecondCopyRemovesItself) {
    addSceneWithKeeper<KeepScreenOn>("Splash", "ScreenKeeper");
    addSceneWithKeeper<KeepScreenOn>("MainMenu", "ScreenKeeper");
    ASSERT_TRUE(engine.loadSceneNow("Splash"));
    Object* first = world().find("ScreenKeeper");
    EXPECT_EQ(AppService::get().sleepTimeout(), AppService::kNeverSleep);

    AppService::get().setSleepTimeout(30);
    engine.requestScene("MainMenu");
    runFrames(2);
    EXPECT_EQ(world().findAll<KeepScreenOn>().size(), 1u);
    EXPECT_EQ(world().find("ScreenKeeper"), first);
    EXPECT_NE(world().find("MainMenuPanel"), nullptr);
    EXPECT_EQ(AppService::get().sleepTimeout(), AppService::kNeverSleep) << "the copy still keeps the screen on";
    EXPECT_EQ(Log::get().notes().back(), "Screen sleep timeout: never");
}

TEST_F(Keepers, OnlyTheFirstCarrierOfTheKeepAliveSurvivesWhateverItIs) {
    addSceneWithKeeper<KeepAcrossScenes>("Splash", "MusicPlayer");
    addSceneWithKeeper<KeepAcrossScenes>("MainMenu", "EventSystem");
    ASSERT_TRUE(engine.loadSceneNow("Splash"));
    engine.requestScene("MainMenu");
    runFrames(1);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Dont destroy : MusicPlayer", "Dont destroy : EventSystem"}));
    EXPECT_NE(world().find("MusicPlayer"), nullptr);
    EXPECT_EQ(world().find("EventSystem"), nullptr) << "destroyed as it arrived";
    runFrames(1);
    EXPECT_EQ(world().findAll<KeepAcrossScenes>().size(), 1u);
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
    runFor(2.9);
    EXPECT_EQ(engine.sceneName(), "Splash");
    runFor(0.2);
    EXPECT_EQ(engine.sceneName(), "MainMenu");
}

} // namespace
} // namespace sw::test
