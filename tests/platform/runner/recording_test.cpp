// What recordings are written in: frame lengths that read back exactly, words quoted so that they
// split back, and steps that set up the start of a run.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/runner/frame_lengths.h"
#include "platform/runner/scenario.h"
#include "platform/runner/scenario_player.h"

namespace sw {
namespace {

TEST(FrameLengths, ReadBackExactlyAndRunsAreShort) {
    const std::vector<double> lengths = {1.0 / 60, 1.0 / 60, 1.0 / 60, 0.002703524, 0.1 + 0.2, 1.0 / 60};
    const std::vector<std::string> words = frameLengthWords(lengths);
    EXPECT_EQ(words.front(), "0.016666666666666666*3");
    EXPECT_EQ(words.size(), 4u);
    std::string error;
    auto back = parseFrameLengths(words, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, lengths) << "bit for bit";
}

TEST(FrameLengths, BadLengthsSayWhy) {
    for (const char* word : {"0", "-0.1", "x", "0.01*0", "0.01*", "*3", "inf", "0.01*99999999"}) {
        std::string error;
        EXPECT_FALSE(parseFrameLengths({word}, error)) << word;
        EXPECT_NE(error.find("is not a frame length"), std::string::npos) << error;
    }
}

TEST(QuotedWords, SplitBackToTheSameWords) {
    const std::vector<std::string> words = {"plain", "two words", "say \"hi\"", "back\\slash", "#hash", ""};
    std::string line;
    for (const std::string& w : words) line += quoteWord(w) + " ";
    std::string error;
    auto back = splitWords(line, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, words);
}

class StartSteps : public ::testing::Test {
protected:
    StartSteps() {
        registerCoreSteps(StepRegistry::get());
        StepRegistry::Definition setUp{1, 1, "setup X", nullptr, [this](Engine&, const ScenarioStep& s) {
                                           ran.push_back(s.args[0] + "@" + std::to_string(engine.time().frame()));
                                           return StepOutcome::ok();
                                       }};
        setUp.beforeFirstScene = true;
        StepRegistry::get().add("setup", setUp);
    }
    Engine engine;
    std::vector<std::string> ran;
};

TEST_F(StartSteps, RunBeforeTheFirstFrameAndOnlyThen) {
    auto parsed = parseScenario("at 0 setup a\nat 0 frames 0.5*2 0.25\nat 0 setup b\nat 1 quit\n", "s.scn");
    ASSERT_EQ(parsed.error, "");
    ScenarioPlayer player(parsed.steps);
    player.runBeforeFirstScene(engine);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@0", "b@0"}));
    engine.addSubsystem(player);
    for (int i = 0; i < 3; ++i) engine.runFrame(*player.frameLength(static_cast<std::uint64_t>(i)));
    engine.removeSubsystem(player);
    EXPECT_EQ(ran.size(), 2u) << "not again when their time comes";
    EXPECT_TRUE(player.quit());
    EXPECT_EQ(player.frameLength(2), 0.25);
    EXPECT_FALSE(player.frameLength(3));

    auto late = parseScenario("at 1 setup c\n", "late.scn");
    EXPECT_EQ(late.error, "late.scn:1: \"setup\" goes at time 0: it runs before the first scene starts");
}

} // namespace
} // namespace sw
