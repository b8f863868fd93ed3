// Spoken lines: said one at a time on the voice bus, a sentence in turn, a new line cutting off
// the one before.
#include <gtest/gtest.h>

#include "platform/audio/speech_player.h"
#include "clip_fixtures.h"
#include "ogg_fixtures.h"

namespace sw::audio {
namespace {

// Drives the speech player on a mixer with no sound device, so time passes only when a test calls
// run. SetUp writes three short tones as the English lines, and because their lengths differ, what
// saying() gives after a known time shows which line is on. The tests start lines through say, let
// time pass, then look at the player and at the voice bus together.
class SpeechPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto english = folder / "en";
        std::filesystem::create_directories(english);
        test::writeTone(english, "what-is", 0.5);
        test::writeTone(english, "twelve", 0.3);
        test::writeTone(english, "hello", 1.0);
    }
    // A failed ASSERT here leaves only this helper; the test that called it goes on.
    void say(const std::vector<std::string>& lines) {
        std::string error;
        ASSERT_TRUE(speech.say(lines, error)) << error;
    }
    // The game's frame: the mixer moves on, then the speech looks whether a line has ended.
    void run(double seconds) {
        // The small margin stops rounding in the summed t from adding a frame when seconds is a
        // whole number of frames.
        for (double t = 0; t < seconds - 1e-9; t += test::kFrameSeconds) {
            mixer.advance(test::kFrameSeconds);
            speech.advance();
        }
    }

    std::filesystem::path folder = test::freshFolder();
    Mixer mixer;
    // Members are built in this order, so the player gets a ready mixer and folder. It is built
    // before SetUp writes the tones, so lines added later must still be found.
    SpeechPlayer speech{mixer, folder};
};

TEST_F(SpeechPlayerTest, SaysASentenceInTurnOnTheVoiceBus) {
    EXPECT_EQ(speech.names(), (std::vector<std::string>{"hello", "twelve", "what-is"}));
    say({"what-is", "twelve"});
    EXPECT_EQ(speech.saying(), "what-is");
    EXPECT_TRUE(mixer.busPlaying(Bus::Voice));
    run(0.52);
    EXPECT_EQ(speech.saying(), "twelve");
    // In all 0.82 s have passed against 0.5 + 0.3 s of speech.
    run(0.3);
    EXPECT_EQ(speech.saying(), "");
    EXPECT_FALSE(mixer.busPlaying(Bus::Voice));
}

TEST_F(SpeechPlayerTest, ANewLineCutsOffTheOneBeforeAndItsSentence) {
    say({"what-is", "twelve"});
    run(0.2);
    say({"hello"});
    EXPECT_EQ(speech.saying(), "hello");
    run(1.05);
    EXPECT_EQ(speech.saying(), "") << "what was left of the sentence is not said after it";
    say({"hello"});
    speech.stop();
    EXPECT_EQ(speech.saying(), "");
    EXPECT_FALSE(mixer.busPlaying(Bus::Voice));
}

TEST_F(SpeechPlayerTest, ALineThatIsNotThereSaysNothingAndLeavesWhatIsSaid) {
    say({"hello"});
    std::string error;
    // The first name exists and the second does not: the whole sentence is refused before any of
    // it cuts off "hello".
    EXPECT_FALSE(speech.say({"what-is", "thirteen"}, error));
    EXPECT_NE(error.find("thirteen.ogg"), std::string::npos) << error;
    EXPECT_EQ(speech.saying(), "hello");
}

TEST_F(SpeechPlayerTest, SpeaksInTheLanguageChosenAndNotInAnother) {
    const auto german = folder / "de";
    std::filesystem::create_directories(german);
    test::writeTone(german, "hello", 0.5);
    speech.useLanguage("de");
    say({"hello"});
    run(0.55);
    EXPECT_EQ(speech.saying(), "") << "the German line, half a second long, is over";
    say({"hello"});
    speech.useLanguage("fr"); // no French lines yet: the text shows unspoken
    say({"hello"});
    EXPECT_EQ(speech.saying(), "") << "and the German line it cut off is not heard on";
    speech.useLanguage("de");
    std::string error;
    EXPECT_FALSE(speech.say({"twelve"}, error)) << "a line missing from a language that has lines is an error";
    EXPECT_NE(error.find("de/twelve.ogg"), std::string::npos) << error;
}

} // namespace
} // namespace sw::audio
