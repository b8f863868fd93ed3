// The grown-up's gate in front of every address the game opens, played with taps on the real
// main menu.
#include <gtest/gtest.h>

#include "flow/game_settings.h"
#include "flow/grown_up_gate.h"
#include "menu_taps.h"
#include "platform/core/object.h"

namespace sw::test {
namespace {

// Taps its way through the real main menu to the gate and checks which addresses reach the
// fixture's recording opener. Each button that leads to the web must first bring up the gate, and
// only the right sum lets its address through. The sums change, so the tests ask the gate for its
// answer instead of assuming one. A last test checks the wording of the numbers by itself, without
// an engine.
const std::string kMoreFun = "https://play.google.com/store/apps/developer?id=Sitework+Games";
const std::string kRateUs = "https://play.google.com/store/apps/details?id=com.sitework.game";

class Gate : public MenuTaps {
protected:
    void type(int number) {
        // Taps one digit button after another, so 42 is btnDigit4 and then btnDigit2. No button
        // confirms the number: the gate judges it from the digits alone.
        for (char c : std::to_string(number)) tap(std::string("/GrownUpGate/Card/btnDigit") + c);
    }
    // Looked up afresh on each call, because the gate is gone once it is passed or closed; null
    // means that none is shown.
    GrownUpGate* gate() { return GrownUpGate::shown(world()); }
};

TEST_F(Gate, RefusesTapsAndWrongSumsThenOpensExactlyTheButtonsAddress) {
    struct Case {
        const char* button;
        const std::string& address;
    } cases[] = {{"/MenuCanvas/MainMenu/btnMoreFun", kMoreFun}, {"/MenuCanvas/MainMenu/btnRateUs", kRateUs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The list keeps growing over the test, so it is emptied for each button to compare
        // against exactly one address.
        openedUrls.clear();
        tap(c.button);
        ASSERT_NE(gate(), nullptr);
        EXPECT_TRUE(openedUrls.empty()) << "nothing opens before the gate is passed";

        // A tap beside the card, on the menu's play button beneath: the shade takes it.
        tap("/MenuCanvas/MainMenu/btnPlay");
        // The play button would have left the main menu, so a menu that is still active shows that
        // the tap didn't get through.
        EXPECT_TRUE(world().findPath("/MenuCanvas/MainMenu")->activeSelf());
        ASSERT_NE(gate(), nullptr);

        // A wrong answer brings a new sum and opens nothing.
        const std::string firstQuestion = gate()->question();
        type(gate()->answer() + 1);
        ASSERT_NE(gate(), nullptr);
        EXPECT_TRUE(gate()->typed().empty());
        EXPECT_NE(gate()->question(), firstQuestion);
        EXPECT_TRUE(openedUrls.empty());

        type(gate()->answer());
        EXPECT_EQ(gate(), nullptr);
        EXPECT_EQ(openedUrls, (std::vector<std::string>{c.address}));
    }
}

TEST_F(Gate, ClosingOpensNothing) {
    tap("/MenuCanvas/MainMenu/btnMoreFun");
    ASSERT_NE(gate(), nullptr);
    tap("/GrownUpGate/Card/btnClose");
    EXPECT_EQ(gate(), nullptr);
    runFrames(10);
    EXPECT_TRUE(openedUrls.empty());
}

TEST_F(Gate, TheSettingTurnsItOffAndIsKept) {
    GameSettings::get().setGrownUpGate(false);
    restart();
    // The restart replaces the store and repoints only Preferences, so the settings need the new
    // one as well before they are read.
    GameSettings::useStore(*store);
    tap("/MenuCanvas/MainMenu/btnMoreFun");
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(openedUrls, (std::vector<std::string>{kMoreFun}));
}

TEST(GateWords, SumsAreWrittenInWords) {
    // The cases cover the kinds of number: single words up to nineteen, bare tens such as twenty
    // and ninety, and tens joined to a unit by a hyphen, as 24 gives "twenty-four".
    struct Case {
        int n;
        const char* words;
    } cases[] = {{12, "twelve"}, {19, "nineteen"}, {20, "twenty"}, {24, "twenty-four"}, {49, "forty-nine"}, {90, "ninety"}};
    for (const Case& c : cases) EXPECT_EQ(numberInWords(c.n), c.words);
}

} // namespace
} // namespace sw::test
