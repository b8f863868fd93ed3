// The main menu: its panels, the click of every button, the rate-us count and the store buttons.
#include <gtest/gtest.h>

#include "flow/main_menu_ui.h"
#include "flow_fixture.h"
#include "platform/audio/clip_library.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"
#include "recording_kit.h"

namespace sw::test {
namespace {

// Builds a small menu in code: one canvas with the five panels that MainMenuUI points to, and a
// recording kit only when asked for.
std::unique_ptr<Scene> mainMenuScene(bool withKit) {
    auto scene = std::make_unique<Scene>("MainMenu");
    if (withKit) {
        auto& kit = scene->createRoot("QuenzoSdk").addComponent<RecordingKit>();
        kit.gpMoreFunURL = "https://play.google.com/store/apps/dev?id=77";
    }
    Object& canvas = scene->createRoot("Canvas");
    auto& menu = canvas.addComponent<MainMenuUI>();
    // Each panel is a child of the canvas named like the field it fills, so tests can look it up
    // by that name.
    auto panel = [&](const char* name, bool shown) -> Object& {
        Object& p = canvas.addChild(name);
        p.setActive(shown);
        return p;
    };
    menu.MainMenu = &panel("MainMenu", true);
    menu.panelLevel = &panel("panelLevel", false);
    menu.helpScreen = &panel("helpScreen", false);
    menu.exit_Panel = &panel("exit_Panel", false);
    // Starts shown on purpose, so that hiding it on the first frame can be seen.
    menu.rate_Us_Panel = &panel("rate_Us_Panel", true);
    return scene;
}

class Menu : public FlowTest {
protected:
    // May be called repeatedly in one test; each call loads the scene anew, while the preferences
    // carry on.
    void open(bool withKit = true) {
        engine.scenes().add("MainMenu", [withKit](std::string&) { return mainMenuScene(withKit); });
        ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
        runFrames(1);
    }
    MainMenuUI& menu() { return *world().findFirst<MainMenuUI>(); }
    bool shown(const char* name) { return world().find(name)->activeSelf(); }
};

TEST_F(Menu, FirstFrameHidesRateUsAndLiftsAPauseLeftByALevel) {
    mixer.setPaused(true);
    engine.time().setScale(0);
    open();
    EXPECT_FALSE(shown("rate_Us_Panel"));
    EXPECT_FALSE(mixer.paused());
    EXPECT_EQ(engine.time().scale(), 1);
    // The rate-us count defaults to 1 on an empty store, and opening the menu adds one and saves
    // it.
    EXPECT_EQ(PrefsStore(dataDir).getInt("rateUs", 0), 2) << "the first start counts from 1 to 2";
    EXPECT_EQ(logLines(), (std::vector<std::string>{"2"}));
}

TEST_F(Menu, EveryEighthCountAsksForARating) {
    std::vector<int> askedOnStart;
    // Start n raises the count to n + 1, so the starts that ask, 7, 15 and 23, are those where it
    // reaches 8, 16 and 24. The log is cleared each time so that an earlier request is not counted
    // again.
    for (int start = 1; start <= 24; ++start) {
        Log::get().clear();
        open();
        if (Log::get().contains("in rateus")) askedOnStart.push_back(start);
        EXPECT_EQ(logLines().front(), std::to_string(start + 1));
    }
    EXPECT_EQ(askedOnStart, (std::vector<int>{7, 15, 23}));
}

// Each row presses its handlers in order on a newly opened menu. "rate later" ends with two panels
// because btn_rate_Later brings the menu back without closing the level panel that Play opened.
TEST_F(Menu, HandlersSwitchThePanels) {
    using Press = void (MainMenuUI::*)();
    struct Case {
        const char* name;
        std::vector<Press> presses;
        std::vector<const char*> shownAfter;
    } cases[] = {
        {"play", {&MainMenuUI::btn_Play}, {"panelLevel"}},
        {"help", {&MainMenuUI::btn_help}, {"helpScreen"}},
        {"help and back", {&MainMenuUI::btn_help, &MainMenuUI::btn_help_Back}, {"MainMenu"}},
        {"exit keeps the menu beneath", {&MainMenuUI::btn_Exit}, {"MainMenu", "exit_Panel"}},
        {"exit and no", {&MainMenuUI::btn_Exit, &MainMenuUI::btn_Exit_No}, {"MainMenu"}},
        {"rate later", {&MainMenuUI::btn_Play, &MainMenuUI::btn_rate_Later}, {"MainMenu", "panelLevel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassState::resetAll();
        restart();
        open();
        for (Press p : c.presses) (menu().*p)();
        // All five panels are checked, so one that is not listed in the row must be hidden.
        for (const char* panel : {"MainMenu", "panelLevel", "helpScreen", "exit_Panel", "rate_Us_Panel"}) {
            bool expected = false;
            // Compared as text, since comparing two const char pointers would compare addresses.
            for (const char* s : c.shownAfter) expected = expected || std::string_view(s) == panel;
            EXPECT_EQ(shown(panel), expected) << panel;
        }
    }
}

TEST_F(Menu, RateNowOpensTheStorePageAndReturnsToTheMenu) {
    open();
    // Sets the panels by hand as they stand while a rating is asked for, so that both changes made
    // by btn_rate_Now can be seen.
    world().find("rate_Us_Panel")->setActive(true);
    world().find("MainMenu")->setActive(false);
    menu().btn_rate_Now();
    menu().btn_More_Fun();
    EXPECT_EQ(openedUrls, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.sitework.game",
                                                    "https://play.google.com/store/apps/dev?id=77"}));
    EXPECT_FALSE(shown("rate_Us_Panel"));
    EXPECT_TRUE(shown("MainMenu"));
}

TEST_F(Menu, ExitYesQuits) {
    open();
    menu().btn_Exit();
    menu().btn_Exit_Yes();
    // Yes only raises the engine's quit request, so the test can go on and read it.
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(Menu, ButtonsClick) {
    audio::ClipLibrary clips;
    // The clips are handed over before the menu opens, so its click source can be given the clip
    // as it starts.
    GameAudio::use(&mixer, &clips);
    open();
    EXPECT_FALSE(menu().srcBtnClick.isPlaying());
    menu().btn_help();
    EXPECT_TRUE(menu().srcBtnClick.isPlaying());
    EXPECT_EQ(menu().srcBtnClick.clip()->name(), "click");
}

TEST_F(Menu, WithoutAKitTheStoreButtonsOpenNothingAndStillClick) {
    audio::ClipLibrary clips;
    GameAudio::use(&mixer, &clips);
    open(false);
    menu().btn_More_Fun();
    // Checked after the first button only; a second press would find the source already playing
    // and prove nothing.
    EXPECT_TRUE(menu().srcBtnClick.isPlaying());
    menu().btn_rate_Now();
    EXPECT_TRUE(openedUrls.empty());
    EXPECT_TRUE(shown("MainMenu"));
}

} // namespace
} // namespace sw::test
