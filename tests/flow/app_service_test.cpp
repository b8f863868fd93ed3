// The application service as the game flow uses it.
#include <gtest/gtest.h>

#include "adkit/quenzo_sdk.h"
#include "platform/core/object.h"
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

// A test can pretend to be another build: the identifier it sets names the store page the rate
// button opens, and a reset brings the game's own back.
TEST_F(App, APretendedIdentifierNamesTheStorePageUntilReset) {
    const auto storePage = [&] {
        Object& kit = world().create("Kit");
        const std::string page = kit.addComponent<QuenzoSdk>().RateUsURL();
        world().destroy(kit);
        runFrames(1);
        ClassState::resetAll();
        return page;
    };
    AppService::get().setIdentifier("com.example.cranes");
    EXPECT_EQ(storePage(), "https://play.google.com/store/apps/details?id=com.example.cranes");
    EXPECT_EQ(storePage(), "https://play.google.com/store/apps/details?id=com.sitework.game");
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

} // namespace
} // namespace sw::test
