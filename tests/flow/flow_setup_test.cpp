// Start-up of the flow: the program's store on the data folder, --level, and "expect pref".
#include <gtest/gtest.h>

#include "flow/flow_setup.h"
#include "flow_fixture.h"
#include "platform/runner/options.h"
#include "platform/runner/scenario.h"
#include "platform/services/app_service.h"

namespace sw::test {
namespace {

using FlowSetup = FlowTest;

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
    EXPECT_EQ(PrefsStore(dataDir / "save").getInt("level", 0), 4) << "--level is stored";

    const StepRegistry::Definition* step = StepRegistry::get().find("expect pref");
    ASSERT_NE(step, nullptr);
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
    parseOne("at 0 expect pref level four", error);
    EXPECT_NE(error.find("\"four\" is not a whole number"), std::string::npos) << error;
}

TEST_F(FlowSetup, TheWaitIndicatorGoesWhenTheNextSceneArrives) {
    Options options;
    options.dataDir = dataDir.string();
    registerFlow(engine, options);
    addEmptyScene("MainMenu");
    AppService::get().showActivityIndicator(IndicatorStyle::Large);
    engine.requestScene("MainMenu");
    EXPECT_TRUE(AppService::get().activityIndicatorShown()) << "shown while the change is pending";
    runFrames(1);
    EXPECT_FALSE(AppService::get().activityIndicatorShown());
}

} // namespace
} // namespace sw::test
