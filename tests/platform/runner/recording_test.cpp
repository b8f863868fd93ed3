// What recordings are written in: frame lengths that read back exactly, words quoted so that they
// split back, and steps that set up the start of a run.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/runner/frame_lengths.h"
#include "platform/runner/recorded_downloads.h"
#include "platform/services/web_request.h"
#include "platform/runner/scenario.h"
#include "platform/runner/scenario_player.h"

namespace sw {
namespace {

// Equal neighbours fold into one word with a repeat count. The first three lengths become
// "0.016666666666666666*3", while the last 1.0 / 60 has other lengths before it and stays a word
// of its own, because joining it to the first run would change the order of the frames.
TEST(FrameLengths, ReadBackExactlyAndRunsAreShort) {
    // 0.1 + 0.2 is not the same double as 0.3, so it only survives when written as
    // 0.30000000000000004; rounding the text to fewer digits would read back as another value.
    const std::vector<double> lengths = {1.0 / 60, 1.0 / 60, 1.0 / 60, 0.002703524, 0.1 + 0.2, 0.05, 0.05, 1.0 / 60};
    const std::vector<std::string> words = frameLengthWords(lengths);
    EXPECT_EQ(words, (std::vector<std::string>{"0.016666666666666666*3", "0.002703524", "0.30000000000000004", "0.05*2",
                                               "0.016666666666666666"}));
    std::string error;
    auto back = parseFrameLengths(words, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, lengths) << "bit for bit";
}

TEST(FrameLengths, BadLengthsSayWhy) {
    // The words cover a length that is zero, negative, infinite, missing or no number, and a
    // repeat count that is zero, missing or too large. The last one would unfold into nearly a
    // hundred million frames.
    for (const char* word : {"0", "-0.1", "x", "0.01*0", "0.01*", "*3", "inf", "0.01*99999999"}) {
        std::string error;
        EXPECT_FALSE(parseFrameLengths({word}, error)) << word;
        EXPECT_NE(error.find("is not a frame length"), std::string::npos) << error;
    }
}

TEST(QuotedWords, SplitBackToTheSameWords) {
    // Each word but the first has something that splitting could lose: a space, quotes, a
    // backslash, a # that could pass for a comment, and an empty word that vanishes unless it is
    // quoted.
    const std::vector<std::string> words = {"plain", "two words", "say \"hi\"", "back\\slash", "#hash", ""};
    std::string line;
    // The space after the last word must not read back as one more empty word.
    for (const std::string& w : words) line += quoteWord(w) + " ";
    std::string error;
    auto back = splitWords(line, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, words);
}

// Adds a "setup" step to the core ones. Each run of it is noted in `ran` as its argument and the
// engine's frame number, so "a@0" means that `setup a` ran at frame 0.
class StartSteps : public ::testing::Test {
protected:
    StartSteps() {
        registerCoreSteps(StepRegistry::get());
        StepRegistry::Definition setUp{1, 1, "setup X", nullptr, [this](Engine&, const ScenarioStep& s) {
                                           ran.push_back(s.args[0] + "@" + std::to_string(engine.time().frame()));
                                           return StepOutcome::ok();
                                       }};
        // This flag is what lets runBeforeFirstScene pick the step up, and what makes the parser
        // refuse it at any time but 0.
        setUp.beforeFirstScene = true;
        StepRegistry::get().add("setup", setUp);
    }
    Engine engine;
    std::vector<std::string> ran;
};

TEST_F(StartSteps, RunBeforeTheFirstFrameAndOnlyThen) {
    // `setup b` stands after the frame lengths in the text but must still run before the first
    // frame. The lengths unfold to 0.5, 0.5 and 0.25, 1.25 seconds in all, which carries the run
    // past the quit at 1.
    auto parsed = parseScenario("at 0 setup a\nat 0 frames 0.5*2 0.25\nat 0 setup b\nat 1 quit\n", "s.scn");
    ASSERT_EQ(parsed.error, "");
    ScenarioPlayer player(parsed.steps);
    player.runBeforeFirstScene(engine);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@0", "b@0"}));
    engine.addSubsystem(player);
    for (int i = 0; i < 3; ++i) engine.runFrame(*player.frameLength(static_cast<std::uint64_t>(i)));
    // The player is a local and dies before the fixture's engine, so it is taken out of the engine
    // first.
    engine.removeSubsystem(player);
    EXPECT_EQ(ran.size(), 2u) << "not again when their time comes";
    EXPECT_TRUE(player.quit());
    EXPECT_EQ(player.frameLength(2), 0.25);
    // Three lengths were given, for frames 0 to 2; past them there is no value.
    EXPECT_FALSE(player.frameLength(3));

    auto late = parseScenario("at 1 setup c\n", "late.scn");
    EXPECT_EQ(late.error, "late.scn:1: \"setup\" goes at time 0: it runs before the first scene starts");
}

} // namespace
} // namespace sw

namespace sw {
namespace {

TEST(RecordedDownloads, WordsReadBackToTheSameOutcome) {
    // The explicit length keeps the zero byte in the middle, where a plain C string would end. The
    // literal has 30 characters, so the 31st byte of the body is its terminator, and that must
    // survive too.
    TransportResult text{3, "", std::string("<feed>\n\"quoted\" \0 bytes</feed>", 31), {}};
    // Two pixels by one at four bytes each make the eight bytes.
    TransportResult picture{4, "", "", Picture{2, 1, {1, 2, 3, 4, 250, 251, 252, 253}}};
    TransportResult failed{5, "Couldn't resolve host name", "", {}};
    struct Case {
        Download kind;
        const TransportResult& result;
    } cases[] = {{Download::Text, text}, {Download::Picture, picture}, {Download::Text, failed}};
    for (const Case& c : cases) {
        std::vector<std::string> words = downloadWords(c.kind, c.result);
        ASSERT_EQ(words.front(), "download");
        // The first word names the step; parseDownload takes only the words after it.
        words.erase(words.begin());
        std::string error;
        auto back = parseDownload(words, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->id, c.result.id);
        EXPECT_EQ(back->error, c.result.error);
        EXPECT_EQ(back->body, c.result.body);
        EXPECT_EQ(back->picture.rgba, c.result.picture.rgba);
        EXPECT_EQ(back->picture.width, c.result.picture.width);
    }
    std::string error;
    // A picture of 2 by 2 needs 16 bytes, and "AAAA" decodes to three.
    EXPECT_FALSE(parseDownload({"1", "picture", "2", "2", "AAAA"}, error)) << "too few pixels";
    EXPECT_FALSE(parseDownload({"1", "ok", "not base64!"}, error));
    EXPECT_FALSE(parseDownload({"0", "error", "x"}, error));
}

// Each download ends in the frame it ended in when recorded, once the run has asked for it;
// one the recording has no end for never ends.
TEST(RecordedDownloads, EndAtTheirRecordedTimesOnceAskedFor) {
    Engine engine;
    ReplayTransport transport({{0.05, {1, "", "first", {}}}, {0.02, {2, "late ask", "", {}}}});
    // Collecting hands each ended download over once, so every call shows only what has ended
    // since the call before.
    auto ids = [&] {
        std::vector<std::uint64_t> out;
        for (const TransportResult& r : transport.collect()) out.push_back(r.id);
        return out;
    };
    transport.start({1, "https://a.example/feed", Download::Text, nullptr});
    engine.runFrame(0.03);
    EXPECT_TRUE(ids().empty()) << "download 1 ended at 0.05, download 2 was not asked for";
    transport.start({2, "https://a.example/b", Download::Text, nullptr});
    transport.start({3, "https://a.example/c", Download::Text, nullptr});
    // Download 2 ended at 0.02 in the recording, but the run asks for it at 0.03. Its time has
    // already passed, so it ends at once, without another frame.
    EXPECT_EQ(ids(), (std::vector<std::uint64_t>{2}));
    engine.runFrame(0.02);
    EXPECT_EQ(ids(), (std::vector<std::uint64_t>{1}));
    engine.runFrame(10);
    EXPECT_TRUE(ids().empty()) << "download 3 never ended in the recording";
}

} // namespace
} // namespace sw
