// Headless runs end to end: a scene built in code, a scenario, the log, the exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"
#include "platform/runner/headless_run.h"
#include "platform/runner/scenario.h"
#include "platform/services/app_service.h"

namespace sw {
namespace {

// Turns with the "MCLR" axis and logs what it does, so the log shows the input's effect.
class Slewing : public Behaviour {
    // A scenario drives this behaviour only through the axis and reads it back through its
    // registered fields and its log lines, so a change to the speed, the delay or the log text
    // shifts the numbers the tests below expect.
    SW_TYPE(Slewing, Behaviour)
public:
    // Degrees a second at full axis: a physics step of 0.02 s turns 30 * 0.02 = 0.6 degrees.
    float speed = 30;
    // Counts the steps that turned the crane, in either direction, not the steps that passed.
    int steps = 0;
    void onPhysicsStep() override {
        const float axis = VirtualAxes::get().value("MCLR");
        // Leaving before the count keeps idle steps out of both the field and the log.
        if (axis == 0) return;
        transform().rotateLocal({0, axis * speed * engine().time().delta(), 0});
        // At full axis the first line comes after 25 * 0.6 = 15 degrees of turn.
        if (++steps % 25 == 0) log("slewed to " + num(transform().localEuler().y));
    }
    // The string has to match the method name registered below. With a delay of 0.5 s, a check at
    // 0.1 s finds nothing yet and one at 0.6 s finds the line.
    void onFirstFrame() override { invoke("announce", 0.5f); }
    void announce() {
        log("crane ready");
        ++announcements;
        AppService::get().openUrl("https://example.com/crane?id=7");
    }
    // Outlives any one engine, so without a reset the count would run on from one run to the next.
    static inline int announcements = 0;
};
SW_REGISTER(Slewing) {
    type.field("speed", &Slewing::speed).field("steps", &Slewing::steps).method("announce", &Slewing::announce);
    // The class-wide field can be read without naming an object, and the reset function puts it
    // back to 0 between runs.
    type.classField("announcements", &Slewing::announcements).classState([] { Slewing::announcements = 0; });
}

// Asks for the broken scene on its second frame.
class SceneChanger : public Behaviour {
    SW_TYPE(SceneChanger, Behaviour)
public:
    int frames = 0;
    void onFrame(float) override {
        // Equality rather than "at least" makes this a single request, although the frames go on
        // counting.
        if (++frames == 2) engine().requestScene("Broken");
    }
};
SW_REGISTER(SceneChanger) {}

std::filesystem::path tempDir() {
    // The process id keeps test programs running at the same time apart. Runs within one process
    // share the folder, so a log that is read later needs a name of its own.
    auto dir = std::filesystem::temp_directory_path() / ("sw-runner-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One run in a fresh engine, as a separate program run would be.
int run(const std::string& scenarioText, const std::string& logName, std::vector<std::string> extra = {}) {
    // Static members and the log survive the previous engine, so both are emptied before anything
    // of this run can add to them.
    ClassState::resetAll();
    Log::get().clear();
    const auto dir = tempDir();
    // The unnamed stream is closed at the end of this statement, which puts the whole scenario on
    // disk before the run opens it.
    std::ofstream(dir / "s.scn") << scenarioText;
    std::vector<std::string> args{"--headless", "--scenario", (dir / "s.scn").string(), "--log", (dir / logName).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    OptionsParse parsed = parseOptions(args);
    EXPECT_EQ(parsed.error, "");
    Engine engine;
    engine.scenes().add("Yard", [](std::string&) {
        auto scene = std::make_unique<Scene>();
        scene->createRoot("Crane").addComponent<Slewing>();
        return scene;
    });
    engine.scenes().add("Quarry", [](std::string&) {
        auto scene = std::make_unique<Scene>();
        scene->createRoot("Gate").addComponent<SceneChanger>();
        return scene;
    });
    // Stands for a scene file that does not load: the builder fills in the error and returns no
    // scene.
    engine.scenes().add("Broken", [](std::string& error) {
        error = "Broken.yaml has 1 error:\nBroken.yaml:1:1: the file is empty";
        return std::unique_ptr<Scene>();
    });
    // "Yard" is the scene used when the extra arguments hold no --scene.
    const int status = runHeadless(engine, parsed.options, "Yard");
    // The log object is shared by the runs, so it lets go of this run's file before a test reads
    // that file.
    Log::get().toNowhere();
    return status;
}

class HeadlessRun : public ::testing::Test {
protected:
    // The step words have to be registered before a scenario is parsed. The fixture is built anew
    // for each test, so the same steps are registered repeatedly in one process.
    HeadlessRun() { registerCoreSteps(StepRegistry::get()); }
};

// The field check counts steps at axis -0.5 as well as those at 1, since only an axis of 0 stops
// the count.
const char* kScenario =
    "at 0 axis MCLR 1\n"
    "at 0.6 expect log \"crane ready\"\n"
    "at 1.5 axis MCLR -0.5\n"
    "at 2 expect field /Crane Slewing steps 99\n"   // 119 frames of 1/60 s hold 99 steps

    "at 3 axis MCLR 0\n"
    "at 3.5 expect scene Yard\n";

TEST_F(HeadlessRun, SameInputsGiveTheSameLogByteForByte) {
    ASSERT_EQ(run(kScenario, "first.log"), 0);
    ASSERT_EQ(run(kScenario, "second.log"), 0);
    const std::string first = readAll(tempDir() / "first.log");
    // These two checks also rule out a pair of missing or empty logs, which would compare equal
    // below.
    EXPECT_NE(first.find("crane ready\n"), std::string::npos);
    EXPECT_NE(first.find("slewed to "), std::string::npos);
    EXPECT_EQ(first, readAll(tempDir() / "second.log"));
}

TEST_F(HeadlessRun, FailedExpectationExitsWithOne) {
    // The line is logged at 0.5 s, so a check at 0.1 s comes too early.
    EXPECT_EQ(run("at 0.1 expect log \"crane ready\"\n", "early.log"), 1);
    EXPECT_EQ(run("at 1 expect active /Crane/Hook true\n", "path.log"), 1);
    EXPECT_EQ(run("at 1 expect nolog \"crane ready\"\n", "nolog.log"), 1);
    EXPECT_EQ(run("at 1 expect field /Crane Slewing speed 31\n", "field.log"), 1);
    EXPECT_EQ(run("at 1 expect field /Crane Slewing speed 30.00001\n", "close.log"), 0) << "numbers within 1e-4";
}

TEST_F(HeadlessRun, QuitAndFrameLimitEndTheRun) {
    // A step that the run ends before reaching is not a failure: the quit at 0.2 s leaves the
    // check at 5 s unread, and 10 frames of 1/60 s stop at about 0.17 s.
    EXPECT_EQ(run("at 0.2 quit\nat 5 expect log \"never checked\"\n", "quit.log"), 0);
    EXPECT_EQ(run("at 5 expect log \"not reached\"\n", "frames.log", {"--frames", "10"}), 0);
}

TEST_F(HeadlessRun, BadScenarioOrSceneExitsWithTwo) {
    EXPECT_EQ(run("at 0 fly\n", "bad.log"), 2);
    EXPECT_EQ(run("at 0 axis MCLR 1e-40\n", "tiny.log"), 2);
    EXPECT_EQ(run("# nothing but a comment\n", "empty.log"), 2);
    EXPECT_EQ(run("at 0 quit\n", "scene.log", {"--scene", "Nowhere"}), 2);
    // Each run clears the log first, so this looks at the last run alone.
    EXPECT_TRUE(Log::get().lines().empty()) << "an unknown scene is said on standard error only";
}

TEST_F(HeadlessRun, AFolderGivenAsTheScenarioIsRefused) {
    const ScenarioParse parsed = loadScenarioFile(tempDir().string());
    EXPECT_EQ(parsed.error, tempDir().string() + " is a folder, not a scenario file");
    EXPECT_TRUE(parsed.steps.empty());
}

TEST_F(HeadlessRun, ASceneTheGameAsksForAndCannotHaveFailsTheRun) {
    // The run goes on in the scene that asked, so a scenario can look at it, and still fails.
    EXPECT_EQ(run("at 5 expect scene Quarry\n", "broken.log", {"--scene", "Quarry"}), 2);
    // The failed check alone would give 1; the scene that could not be loaded gives 2 and wins.
    EXPECT_EQ(run("at 5 expect scene Yard\n", "broken-step.log", {"--scene", "Quarry"}), 2) << "the cause comes first";
    const std::string log = readAll(tempDir() / "broken.log");
    EXPECT_EQ(log, "Scene \"Broken\" was not loaded: Broken.yaml has 1 error:\nBroken.yaml:1:1: the file is empty\n");
}

TEST_F(HeadlessRun, ScenariosReadClassWideFieldsAndTransforms) {
    // MCLR at 1 from the first frame to the one at 0.5 s, whose input comes before its steps:
    // 24 physics steps of 30 degrees a second, 0.6 degrees each.
    const char* scenario = "at 0 axis MCLR 1\n"
                           "at 0.5 axis MCLR 0\n"
                           "at 0.6 expect transform /Crane euler 0 14.4 0\n"
                           "at 0.6 expect transform /Crane euler 0 14.4005 360\n"
                           "at 0.6 expect transform /Crane position 0 0 0\n"
                           "at 0.6 expect transform /Crane scale 1 1 1\n"
                           "at 0.6 expect field - Slewing announcements 1\n"
                           "at 0.6 expect field /Crane Slewing announcements 1\n";
    // The angle check allows a small difference and ignores full turns: 14.4005 passes for 14.4
    // and 360 for 0, while 14.402 is refused below.
    EXPECT_EQ(run(scenario, "reads.log"), 0);
    // Fails only because the count starts from 0 in each run; carried over from the run above, it
    // would be 2 here.
    EXPECT_EQ(run("at 0.6 expect field - Slewing announcements 2\n", "count.log"), 1);
    EXPECT_EQ(run("at 0.6 expect field - Slewing speed 30\n", "instance.log"), 1) << "speed is no class-wide field";
    EXPECT_EQ(run("at 0 axis MCLR 1\nat 0.5 axis MCLR 0\nat 0.6 expect transform /Crane euler 0 14.402 0\n", "euler.log"), 1);
    EXPECT_EQ(run("at 1 expect transform /Crane scale 1 1 1.002\n", "scale.log"), 1);
    EXPECT_EQ(run("at 1 expect transform /Crane position 0 -0.002 0\n", "position.log"), 1);
    EXPECT_EQ(run("at 0 axis MCLR -1\nat 0.5 axis MCLR 0\nat 0.6 expect transform /Crane euler 0 -14.4 0\n", "wrap.log"), 0)
        << "-14.4 reads as 345.6";
}

TEST_F(HeadlessRun, TheUrlOpenerRecordsInsteadOfLaunching) {
    EXPECT_EQ(run("at 0.6 expect opened \"https://example.com/crane\"\n", "opened.log"), 0);
    EXPECT_EQ(AppService::get().lastUrl(), "https://example.com/crane?id=7");
    // No axis is set in this scenario, so no slewing line joins the announcement.
    EXPECT_EQ(readAll(tempDir() / "opened.log"), "crane ready\n") << "opening writes nothing to the game's log";
    EXPECT_EQ(run("at 0.6 expect opened \"https://example.org/\"\n", "other.log"), 1);
    // Earlier runs in this process did open an address, so the record must not carry over into a
    // new run.
    EXPECT_EQ(run("at 0.1 expect opened \"https://\"\n", "none.log"), 1) << "nothing was opened yet";
}

} // namespace
} // namespace sw
