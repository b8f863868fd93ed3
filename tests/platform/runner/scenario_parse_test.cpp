// Scenario lines and command-line flags that are wrong get a clear message naming the line.
#include <gtest/gtest.h>

#include "platform/runner/options.h"
#include "platform/runner/scenario.h"

namespace sw {
namespace {

// parseScenario is given no registry, so the core steps have to be registered before a test
// parses, or good lines would fail as unknown steps. The constructor runs anew for each test, so
// registering them repeatedly has to work.
class ScenarioParsing : public ::testing::Test {
protected:
    ScenarioParsing() { registerCoreSteps(StepRegistry::get()); }
};

TEST_F(ScenarioParsing, GoodFileGivesItsSteps) {
    // Six lines give four steps, as the comment line and the blank one yield none.
    const auto r = parseScenario("# a comment\n"
                                 "at 0 axis MCLR 1\n"
                                 "\n"
                                 "at 1.5 expect log \"Level Complete Fun\"   # trailing comment\n"
                                 "at 2 expect active \"/GamePlay Canvas/pnPause\" false\n"
                                 "at 3 quit\n",
                                 "play.scn");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.steps.size(), 4u);
    EXPECT_EQ(r.steps[0].kind, "axis");
    // A step's name can be two words; they are joined into the kind and do not appear among the
    // arguments.
    EXPECT_EQ(r.steps[1].kind, "expect log");
    // The quotes are gone, the spaces inside them are kept, and the trailing comment adds no
    // argument.
    EXPECT_EQ(r.steps[1].args, std::vector<std::string>{"Level Complete Fun"});
    // Lines are counted as in the file, comments and blank ones included: comment 1, axis 2, blank
    // 3, expect log 4.
    EXPECT_EQ(r.steps[1].line, 4);
    EXPECT_EQ(r.steps[2].args[0], "/GamePlay Canvas/pnPause");
    EXPECT_DOUBLE_EQ(r.steps[1].at, 1.5);
}

TEST_F(ScenarioParsing, BadLinesAreReportedWithTheirNumber) {
    struct Case { const char* text; const char* error; };
    const Case cases[] = {
        {"at 0 axis MCLR 2", "s.scn:1: \"2\" is not an axis value from -1 to 1"},
        {"at 0 axis MCLR 1e-40", "s.scn:1: \"1e-40\" is too near 0 for an axis value (write 0)"},
        {"at 0 axis MCLR -1e-300", "s.scn:1: \"-1e-300\" is too near 0 for an axis value (write 0)"},
        {"at 0 axis MCLR 1e-400", "s.scn:1: \"1e-400\" is not an axis value from -1 to 1"},
        {"", "s.scn: the scenario has no steps, so it would check nothing"},
        {"# only a comment\n\n   # and another\n", "s.scn: the scenario has no steps, so it would check nothing"},
        {"at 0 expect transform /A turn 0 0 0", "s.scn:1: \"turn\" is not position, euler or scale"},
        {"at 0 expect transform /A euler 0 x 0", "s.scn:1: \"x\" is not a number"},
        {"at 0 expect transform A scale 1 1 1", "s.scn:1: \"A\" is not a path from a root (it starts with /)"},
        {"\nat x quit", "s.scn:2: \"x\" is not a time in seconds"},
        {"at -1 quit", "s.scn:1: \"-1\" is not a time in seconds"},
        {"at 1 quit\nat 0.5 quit", "s.scn:2: steps go in time order; 0.5 comes after 1.000000"},
        {"at 0 jump high", "s.scn:1: unknown step \"jump\""},
        {"quit", "s.scn:1: a step reads \"at T STEP ...\""},
        {"at 0 expect log \"open", "s.scn:1: a quoted word is not closed"},
        {"at 0 expect log", "s.scn:1: wrong number of words; the step reads \"at T expect log \"TEXT\"\""},
        {"at 0 expect active /A maybe", "s.scn:1: \"maybe\" is neither true nor false"},
        {"at 0 expect active A true", "s.scn:1: \"A\" is not a path from a root (it starts with /)"},
        {"at 0 axis MCLR", "s.scn:1: wrong number of words; the step reads \"at T axis NAME V\""},
        {"at 0 quit now", "s.scn:1: wrong number of words; the step reads \"at T quit\""},
    };
    for (const Case& c : cases) {
        const auto r = parseScenario(c.text, "s.scn");
        // The whole message is compared, so changing its wording means changing this table.
        EXPECT_EQ(r.error, c.error) << c.text;
        // One bad line discards everything: "at 1 quit" is good by itself, yet the steps stay
        // empty because the line after it goes back in time.
        EXPECT_TRUE(r.steps.empty());
    }
}

TEST(CommandLine, BadFlagsAreRefusedWithAReason) {
    struct Case { std::vector<std::string> args; const char* error; };
    // A word starting with two dashes is not taken as a value, so "--scene --headless" lacks one,
    // while "-3" does reach the level's own range check. In "800x63" only the height is too small,
    // one pixel under the 64 accepted below. --render-picture has two messages, one for no value
    // and one for a single value where it needs two.
    const Case cases[] = {
        {{"--bogus"}, "unknown flag \"--bogus\" (see --help)"},
        {{"--headless"}, "--headless needs --scenario or --frames to know when to stop"},
        {{"--headless", "--frames", "0"}, "--frames wants a whole number of frames, 1 or more, not \"0\""},
        {{"--headless", "--frames", "ten"}, "--frames wants a whole number of frames, 1 or more, not \"ten\""},
        {{"--frame-rate", "0", "--frames", "1"}, "--frame-rate wants frames per second from 1 to 1000, not \"0\""},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--size", "12x"}, "--size wants WIDTHxHEIGHT in pixels, such as 1280x720, not \"12x\""},
        {{"--level", "-3"}, "--level wants a level number from 1 to 10, not \"-3\""},
        {{"--level", "0"}, "--level wants a level number from 1 to 10, not \"0\""},
        {{"--level", "11"}, "--level wants a level number from 1 to 10, not \"11\""},
        {{"--size", "0x0"}, "--size wants WIDTHxHEIGHT in pixels, such as 1280x720, not \"0x0\""},
        {{"--size", "800x63"}, "--size wants WIDTHxHEIGHT in pixels, such as 1280x720, not \"800x63\""},
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty word"},
        {{"--scene", ""}, "--scene needs a value, not an empty word"},
        {{"--screenshot-dir", ""}, "--screenshot-dir needs a value, not an empty word"},
        {{"--fullscreen", "--windowed"}, "--fullscreen and --windowed exclude each other"},
        {{"--language", "it"}, "--language wants one of en, de, fr, es, not \"it\""},
        {{"--render-picture"}, "--render-picture needs a value"},
        {{"--render-picture", "goal.yaml"},
         "--render-picture wants the scene file and the PNG file to write: --render-picture SCENE OUT.png"},
    };
    // The edges that are good: the first and last level, the smallest window.
    for (const char* level : {"1", "10"}) EXPECT_EQ(parseOptions({"--level", level}).error, "") << level;
    EXPECT_EQ(parseOptions({"--size", "64x64"}).error, "");
    // The first argument labels a failure, so each case needs at least one.
    for (const Case& c : cases) EXPECT_EQ(parseOptions(c.args).error, c.error) << c.args[0];

    // --headless is accepted here because --frames tells the run when to stop.
    const auto good = parseOptions({"--headless", "--scene", "MainMenu", "--frames", "30", "--frame-rate", "30",
                                    "--data-dir", "/tmp/s", "--log", "run.log", "--size", "800x600"});
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.options.scene, "MainMenu");
    EXPECT_EQ(*good.options.frames, 30);
    EXPECT_EQ(good.options.frameRate, 30);
    EXPECT_EQ(good.options.width, 800);
    EXPECT_NE(optionsHelp().find("--scenario FILE"), std::string::npos);
    // The text stops at "(default" so that the test does not depend on how the help describes the
    // default.
    EXPECT_NE(optionsHelp().find("in this language: en, de, fr or es (default"), std::string::npos);
    // Ties the parser to kLanguages: a language added to that list must also be accepted by the
    // flag.
    for (std::string_view language : kLanguages) EXPECT_EQ(parseOptions({"--language", std::string(language)}).error, "");
    // The flag takes two words, and parsing must go on after them, so --size still follows.
    const auto picture = parseOptions({"--render-picture", "goal.yaml", "goal.png", "--size", "640x360"});
    EXPECT_EQ(picture.error, "");
    EXPECT_EQ(picture.options.pictureScene, "goal.yaml");
    EXPECT_EQ(picture.options.pictureFile, "goal.png");
}

} // namespace
} // namespace sw
