// Start-up of the flow: the program's store on the data folder, --level, and "expect pref".
#include <gtest/gtest.h>

#include <fstream>

#include "flow/flow_setup.h"
#include "flow_fixture.h"
#include "platform/runner/headless_run.h"
#include "platform/runner/options.h"
#include "platform/runner/scenario.h"
#include "platform/services/app_service.h"

namespace sw::test {
namespace {

using FlowSetup = FlowTest;

// Reads the progress as the scene comes alive, as a screen would.
class ReadsTheUnlockOnCreation : public Behaviour {
    SW_TYPE(ReadsTheUnlockOnCreation, Behaviour)
public:
    // The logged line shows which value was in force at creation, so a test can tell whether a
    // saved value arrived before the scene or after it.
    void onCreate() override { log("unlocked " + num(Preferences::Instance().LevelUnlock())); }
};
SW_REGISTER(ReadsTheUnlockOnCreation) {}

// Parses a single scenario line under the name test.scn, which is why the expected messages begin
// with "test.scn:1:". The parser's message goes to `error`, empty on success; if nothing was
// parsed, an empty step comes back.
ScenarioStep parseOne(const std::string& line, std::string& error) {
    ScenarioParse parsed = parseScenario(line + "\n", "test.scn");
    error = parsed.error;
    return parsed.steps.empty() ? ScenarioStep{} : parsed.steps[0];
}

TEST_F(FlowSetup, PreferencesLiveInTheDataFolderAndTheStepChecksThem) {
    Options options;
    options.dataDir = (dataDir / "save").string();
    options.level = 4;
    registerFlow(engine, options);
    // A second store opened on the folder reads what was really saved, not a value that
    // Preferences merely holds in memory.
    EXPECT_EQ(PrefsStore(dataDir / "save").getInt("level", 0), 4) << "--level is stored";

    const StepRegistry::Definition* step = StepRegistry::get().find("expect pref");
    ASSERT_NE(step, nullptr);
    // The levelUnlock case holds at 1 although this test never sets it. The sword9 case fails even
    // though it expects 0, so a missing preference doesn't pass for zero.
    struct Case {
        const char* line;
        const char* failure;   // nullptr: the step holds
    } cases[] = {
        {"at 0 expect pref level 4", nullptr},
        {"at 0 expect pref levelUnlock 1", nullptr},
        {"at 0 expect pref level 3", "the preference \"level\" is 4"},
        {"at 0 expect pref sword9 0", "no preference \"sword9\" is stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        ScenarioStep s = parseOne(c.line, error);
        ASSERT_EQ(error, "");
        StepOutcome outcome = step->run(engine, s);
        EXPECT_EQ(outcome.failed, c.failure != nullptr);
        if (c.failure) {
            EXPECT_EQ(outcome.message, c.failure);
        }
    }
    std::string error;
    // A value that is no number is already refused while parsing, so there is no step to run.
    parseOne("at 0 expect pref level four", error);
    EXPECT_NE(error.find("\"four\" is not a whole number"), std::string::npos) << error;
}

// A scenario can begin from a save: its pref steps are in place before the first scene comes alive.
TEST_F(FlowSetup, PrefStepsAreASaveToBeginFrom) {
    registerCoreSteps(StepRegistry::get());
    engine.scenes().add("Start", [](std::string&) {
        auto scene = std::make_unique<Scene>("Start");
        scene->createRoot("Menu").addComponent<ReadsTheUnlockOnCreation>();
        return scene;
    });
    const std::filesystem::path scenario = dataDir / "begin.scn";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // options name it. The two pref steps come at time 0, the check at 0.1 and the quit at 0.2,
    // which ends the run.
    std::ofstream(scenario) << "at 0 pref levelUnlock 5\nat 0 pref rateUs 9\nat 0.1 expect pref levelUnlock 5\nat 0.2 quit\n";
    OptionsParse parsed = parseOptions({"--headless", "--scenario", scenario.string(), "--data-dir", (dataDir / "run").string()});
    ASSERT_EQ(parsed.error, "");
    registerFlow(engine, parsed.options);
    EXPECT_EQ(runHeadless(engine, parsed.options, "Start"), 0);
    Log::get().toNowhere();
    // The first line in the log is the scene's own, and it already shows 5: the pref step ran
    // before the component was created.
    EXPECT_EQ(logLines().front(), "unlocked 5");
    EXPECT_EQ(PrefsStore(dataDir / "run").getInt("rateUs", 0), 9) << "saved as the game saves";

    std::string error;
    parseOne("at 1 pref levelUnlock 5", error);
    EXPECT_EQ(error, "test.scn:1: \"pref\" goes at time 0: it runs before the first scene starts");
    parseOne("at 0 pref levelUnlock many", error);
    EXPECT_EQ(error, "test.scn:1: \"many\" is not a whole number");
}

TEST_F(FlowSetup, TheWaitIndicatorGoesWhenTheNextSceneArrives) {
    Options options;
    options.dataDir = dataDir.string();
    registerFlow(engine, options);
    addEmptyScene("MainMenu");
    AppService::get().showActivityIndicator(IndicatorStyle::Large);
    // The request only notes the change and the next frame carries it out, so the indicator must
    // still be up in between.
    engine.requestScene("MainMenu");
    EXPECT_TRUE(AppService::get().activityIndicatorShown()) << "shown while the change is pending";
    runFrames(1);
    EXPECT_FALSE(AppService::get().activityIndicatorShown());
}

} // namespace
} // namespace sw::test
