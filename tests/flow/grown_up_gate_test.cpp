// The grown-up's gate in front of every address the game opens, played with taps on the real
// main menu.
#include <gtest/gtest.h>

#include "adkit/cross_promo.h"
#include "flow/game_settings.h"
#include "flow/grown_up_gate.h"
#include "flow/number_words.h"
#include "menu_taps.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"

namespace sw::test {
namespace {

// Plays the gate with taps on the main menu and watches openedUrls, which has to stay empty until
// the right sum is typed. Answers go in through the card's digit buttons, so they take the same
// way through the UI as the tap that brought the gate up. The last test stands apart: it checks
// numberInWords alone, without a scene.
const std::string kMoreFun = "https://play.google.com/store/apps/developer?id=Sitework+Games";
const std::string kRateUs = "https://play.google.com/store/apps/details?id=com.sitework.game";

class Gate : public MenuTaps {
protected:
    // Taps the decimal digits from the left, each completing a button's path: 24 taps btnDigit2,
    // then btnDigit4. No confirming tap follows, so the gate itself must judge the answer once the
    // digits are in.
    void type(int number) {
        for (char c : std::to_string(number)) tap(std::string("/GrownUpGate/Card/btnDigit") + c);
    }
    // Null when no gate is up, which the tests take as the sign that it was passed or closed.
    GrownUpGate* gate() { return GrownUpGate::shown(world()); }
};

TEST_F(Gate, RefusesTapsAndWrongSumsThenOpensExactlyTheButtonsAddress) {
    struct Case {
        const char* button;
        const std::string& address;
    } cases[] = {{"/MenuCanvas/MainMenu/btnMoreFun", kMoreFun}, {"/MenuCanvas/MainMenu/btnRateUs", kRateUs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The list is compared whole at the end of each pass, so the first button's address must
        // not linger into the second.
        openedUrls.clear();
        tap(c.button);
        ASSERT_NE(gate(), nullptr);
        EXPECT_TRUE(openedUrls.empty()) << "nothing opens before the gate is passed";

        // A tap beside the card, on the menu's play button beneath: the shade takes it.
        tap("/MenuCanvas/MainMenu/btnPlay");
        // The menu still being active shows that the play button beneath never got the tap.
        EXPECT_TRUE(world().findPath("/MenuCanvas/MainMenu")->activeSelf());
        ASSERT_NE(gate(), nullptr);

        // A wrong answer brings a new sum and opens nothing.
        const std::string firstQuestion = gate()->question();
        // One more than the answer is wrong whatever the sum is, so the test needs no fixed
        // question.
        type(gate()->answer() + 1);
        ASSERT_NE(gate(), nullptr);
        EXPECT_TRUE(gate()->typed().empty());
        EXPECT_NE(gate()->question(), firstQuestion);
        EXPECT_TRUE(openedUrls.empty());

        type(gate()->answer());
        EXPECT_EQ(gate(), nullptr);
        // Comparing the whole list also proves that the address was opened just once.
        EXPECT_EQ(openedUrls, (std::vector<std::string>{c.address}));
    }
}

TEST_F(Gate, ClosingOpensNothing) {
    tap("/MenuCanvas/MainMenu/btnMoreFun");
    ASSERT_NE(gate(), nullptr);
    tap("/GrownUpGate/Card/btnClose");
    EXPECT_EQ(gate(), nullptr);
    // Gives an opening that comes some frames late the time to show up.
    runFrames(10);
    EXPECT_TRUE(openedUrls.empty());
}

TEST_F(Gate, StaysOverAPromotionThatRaisesItselfOverEveryCanvas) {
    tap("/MenuCanvas/MainMenu/btnMoreFun");
    ASSERT_NE(gate(), nullptr);
    Object& copy = world().instantiate(*templates.prototype("cross_promo"));
    CrossPromo& promo = *copy.getComponentInChildren<CrossPromo>(true);
    runFrames(1);
    // On screen at the sort order its feed load raised it to, as when its picture is there.
    promo.thisCanv->setEnabled(true);
    promo.object().getComponent<CanvasGroup>()->alpha = 1;
    Canvas& gateCanvas = *gate()->object().getComponent<Canvas>();
    // Without this the next check would prove little: the gate must be drawn last although its
    // sort order is the lower one.
    ASSERT_GT(promo.thisCanv->sortOrder, gateCanvas.sortOrder) << "raised over the gate's sort order";
    EXPECT_EQ(Canvas::inDrawOrder().back(), &gateCanvas);
    type(gate()->answer());
    EXPECT_EQ(gate(), nullptr) << "the digits took the taps, not the promotion";
    EXPECT_EQ(openedUrls, (std::vector<std::string>{kMoreFun}));
}

TEST_F(Gate, TheSettingTurnsItOffAndIsKept) {
    GameSettings::get().setGrownUpGate(false);
    restart();
    // After the restart the settings are pointed at the store again, so the tap is judged by the
    // saved value.
    GameSettings::useStore(*store);
    tap("/MenuCanvas/MainMenu/btnMoreFun");
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(openedUrls, (std::vector<std::string>{kMoreFun}));
}

// The numbers sit where the languages turn irregular. French says "et un" in 21 but not in 81, and
// 80 ends in an s that 98 drops; German puts the ones first, as in 21. Italian has no words of its
// own here and gets the English ones.
TEST(GateWords, SumsAreWrittenInWordsInEveryLanguage) {
    struct Case {
        const char* language;
        int n;
        const char* words;
    } cases[] = {
        {"en", 12, "twelve"}, {"en", 19, "nineteen"}, {"en", 20, "twenty"}, {"en", 24, "twenty-four"},
        {"en", 49, "forty-nine"}, {"en", 90, "ninety"},
        {"de", 12, "zwölf"}, {"de", 21, "einundzwanzig"}, {"de", 30, "dreißig"}, {"de", 47, "siebenundvierzig"},
        {"de", 98, "achtundneunzig"},
        {"fr", 16, "seize"}, {"fr", 17, "dix-sept"}, {"fr", 21, "vingt et un"}, {"fr", 22, "vingt-deux"},
        {"fr", 41, "quarante et un"}, {"fr", 71, "soixante et onze"}, {"fr", 77, "soixante-dix-sept"},
        {"fr", 80, "quatre-vingts"}, {"fr", 81, "quatre-vingt-un"}, {"fr", 98, "quatre-vingt-dix-huit"},
        {"es", 15, "quince"}, {"es", 16, "dieciséis"}, {"es", 21, "veintiuno"}, {"es", 22, "veintidós"},
        {"es", 30, "treinta"}, {"es", 31, "treinta y uno"}, {"es", 49, "cuarenta y nueve"},
        {"it", 24, "twenty-four"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberInWords(c.n, c.language), c.words) << c.language << " " << c.n;
}

} // namespace
} // namespace sw::test
