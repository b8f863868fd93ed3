// The application service as the game flow uses it.
#include <gtest/gtest.h>

#include "platform/services/app_service.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

using App = EngineTest;

TEST_F(App, StartsAsADesktopBuildOfTheGame) {
    AppService& app = AppService::get();
    EXPECT_EQ(app.identifier(), "com.sitework.game");
    EXPECT_EQ(app.platform(), PlatformKind::Other);
    EXPECT_EQ(app.sleepTimeout(), AppService::kSystemSetting);
    EXPECT_FALSE(app.activityIndicatorShown());
}

TEST_F(App, SettingsPretendAnotherBuildUntilReset) {
    AppService& app = AppService::get();
    app.setIdentifier("com.example.cranes");
    app.setPlatform(PlatformKind::Android);
    app.setDevelopmentBuild(false);
    EXPECT_EQ(app.identifier(), "com.example.cranes");
    EXPECT_EQ(app.platform(), PlatformKind::Android);
    EXPECT_FALSE(app.developmentBuild());
    ClassState::resetAll();
    EXPECT_EQ(app.identifier(), "com.sitework.game");
    EXPECT_EQ(app.platform(), PlatformKind::Other);
}

TEST_F(App, QuitEndsTheRunAfterTheFrame) {
    AppService::get().quit();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(App, SleepTimeoutIsKeptAndNotedOutsideTheGamesLog) {
    AppService& app = AppService::get();
    app.setSleepTimeout(AppService::kNeverSleep);
    app.setSleepTimeout(45);
    EXPECT_EQ(app.sleepTimeout(), 45);
    EXPECT_EQ(Log::get().notes(), (std::vector<std::string>{"Screen sleep timeout: never", "Screen sleep timeout: 45 s"}));
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(App, UrlsGoToTheOpenerInForce) {
    std::vector<std::string> opened;
    AppService::get().setUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    EXPECT_TRUE(AppService::get().openUrl("https://example.com/"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/"}));
    AppService::get().setUrlOpener(nullptr);
    // The real opener refuses what isn't a web address, without starting anything.
    EXPECT_FALSE(AppService::get().openUrl("file:///etc/passwd"));
}

TEST_F(App, ActivityIndicatorRemembersItsStyle) {
    AppService& app = AppService::get();
    app.showActivityIndicator(IndicatorStyle::Small);
    EXPECT_TRUE(app.activityIndicatorShown());
    EXPECT_EQ(app.activityIndicatorStyle(), IndicatorStyle::Small);
    app.hideActivityIndicator();
    EXPECT_FALSE(app.activityIndicatorShown());
}

} // namespace
} // namespace sw::test
