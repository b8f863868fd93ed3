// The scenario's pointer and key steps in headless runs: they go through the input queue and the
// event system as a player's input does, and a bad step says what is wrong.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "event_recorders.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/hold_button.h"
#include "platform/input/key_axis_binding.h"
#include "platform/input/virtual_axes.h"
#include "platform/runner/headless_run.h"
#include "platform/runner/scenario.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_steps.h"
#include "platform/ui/ui_system.h"

namespace sw::test {
namespace {

// Reads the axes the scene's controls drive, every frame, for `expect field`.
class AxisProbe : public Behaviour {
    SW_TYPE(AxisProbe, Behaviour)
public:
    float horizontal = 0;
    float vertical = 0;
    void onFrame(float) override {
        // Copies the axis values into plain fields, because the scenario's expect step reads
        // registered fields of a component.
        horizontal = VirtualAxes::get().value("MCLR");
        vertical = VirtualAxes::get().value("Vertical");
    }
};
// The names given here are the ones the scenario writes, as in "expect field /Crane AxisProbe
// vertical 1".
SW_REGISTER(AxisProbe) { type.field("horizontal", &AxisProbe::horizontal).field("vertical", &AxisProbe::vertical); }

class MainMenu : public Behaviour {
    SW_TYPE(MainMenu, Behaviour)
public:
    void btn_Play() { log("play"); }
    void btn_Raw() { log("raw"); }
};
SW_REGISTER(MainMenu) { type.method("btn_Play", &MainMenu::btn_Play).method("btn_Raw", &MainMenu::btn_Raw); }

// Builds a clickable element: the Image gives the pointer something to hit, and the binding calls
// the named method of the MainMenu component on the menu object.
Object& button(Object& parent, const char* name, Rect at, Object& menu, const char* method) {
    Object& o = createElement(parent, name, at);
    o.addComponent<Image>();
    o.addComponent<Button>().onClick.push_back({&menu, "MainMenu", method, std::nullopt});
    return o;
}

// The scene as a scene file would build it, made alive by the loader.
std::unique_ptr<Scene> menuScene() {
    auto scene = std::make_unique<Scene>("Menu");
    Object& menu = scene->createRoot("Menu");
    menu.addComponent<MainMenu>();
    Object& crane = scene->createRoot("Crane");
    crane.addComponent<AxisProbe>();
    // Left drives the axis to -1 and Right to 1, which the key steps check through AxisProbe on
    // the same object.
    auto& keys = crane.addComponent<KeyAxisBinding>();
    keys.axis = "MCLR";
    keys.negativeKey = KeyName("Left");
    keys.positiveKey = KeyName("Right");

    Object& canvas = scene->createRoot("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    button(canvas, "btnPlay", {100, 600, 100, 100}, menu, "btn_Play");   // centre 150, 650
    button(canvas, "btnRaw", {300, 600, 100, 100}, menu, "btn_Raw");     // centre 350, 650
    Object& hold = createElement(canvas, "btnUp", {1100, 100, 100, 100});
    hold.addComponent<Image>();
    // Drives the axis to 1 while it is held and back to 0 on release, so it shows that a press
    // step really stays down until the release step.
    hold.addComponent<HoldButton>().axis = "Vertical";
    Object& tray = createElement(canvas, "Tray", {0, 0, 400, 200});
    // Two pieces are needed because the first is hidden by its drop on the wall. Their centres,
    // 100, 100 and 300, 100, are where the drag steps press.
    for (auto [name, x] : {std::pair{"Piece", 50.0f}, std::pair{"Piece2", 250.0f}}) {
        Object& piece = createElement(tray, name, {x, 50, 100, 100});
        piece.addComponent<Image>();
        piece.addComponent<DragLog>();
    }
    Object& wall = createElement(canvas, "Wall", {600, 300, 400, 300});
    wall.addComponent<DropLog>().takesPiece = true;
    // The wall itself has no Image, so the slot is what a release hits. Its centre is 750, 450,
    // the goal of the first drag.
    createElement(wall, "Slot", {100, 100, 100, 100}).addComponent<Image>();
    Object& hidden = createElement(canvas, "Hidden", {0, 300, 50, 50});
    hidden.addComponent<Image>();
    // Stays inactive so that a press step aimed at it can be seen to fail.
    hidden.setActive(false);
    return scene;
}

std::filesystem::path tempDir() {
    // The process id keeps test processes that run at the same time out of each other's files.
    // Runs within one process share the directory and overwrite its files.
    auto dir = std::filesystem::temp_directory_path() / ("sw-ui-steps-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

struct RunResult {
    // As the tests below expect it, 0 is a completed run, 1 a run that failed at a step, and 2 a
    // scenario refused before the run began.
    int status = 0;
    std::string log;
    std::string errors;
};

// Plays a scenario text from start to end in a fresh engine and returns its exit status, its log
// file and what it wrote to stderr.
RunResult run(const std::string& scenario) {
    // Class state and the log outlive an engine, so both are cleared first. Otherwise the second
    // run of the same scenario could differ from the first.
    ClassState::resetAll();
    Log::get().clear();
    registerCoreSteps(StepRegistry::get());
    registerUiSteps(StepRegistry::get());
    const auto dir = tempDir();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the run reads it.
    std::ofstream(dir / "s.scn") << scenario;
    OptionsParse parsed =
        parseOptions({"--headless", "--scenario", (dir / "s.scn").string(), "--log", (dir / "run.log").string()});
    EXPECT_EQ(parsed.error, "");
    RunResult result;
    {
        // The engine and its UI system live only inside this block, so they are gone before the
        // log file is read back.
        Engine engine;
        UiSystem ui(engine);
        // The function builds a new scene each time it is called, as a loaded scene is handed over
        // to its receiver.
        engine.scenes().add("Menu", [](std::string&) { return menuScene(); });
        testing::internal::CaptureStderr();
        result.status = runHeadless(engine, parsed.options, "Menu");
        result.errors = testing::internal::GetCapturedStderr();
    }
    // Turns the log away from the file before the file is read, so that nothing more is written to
    // it.
    Log::get().toNowhere();
    std::ifstream in(dir / "run.log");
    std::stringstream s;
    s << in.rdbuf();
    result.log = s.str();
    return result;
}

// Steps with the same time run in file order, so an expect can check the step just above it. The
// 0.05 s gaps before the field checks leave a few frames for an axis to change. The raw pointer
// steps move about 14 pixels and still click, as a button handles no drags.
const char* kPlay = R"(# every pointer and key step once
at 0.1 click /Canvas/btnPlay
at 0.1 expect log "play"
at 0.2 press /Canvas/btnUp
at 0.25 expect field /Crane AxisProbe vertical 1
at 0.3 release
at 0.35 expect field /Crane AxisProbe vertical 0
at 0.4 pointer 350 650 down
at 0.4 expect nolog "raw"
at 0.45 pointer 360 640 move
at 0.5 pointer 360 640 up
at 0.5 expect log "raw"
at 0.6 drag /Canvas/Tray/Piece to /Canvas/Wall/Slot
at 1 expect active /Canvas/Tray/Piece false
at 1 key Left down
at 1.05 expect field /Crane AxisProbe horizontal -1
at 1.1 key Left up
at 1.1 key Right down
at 1.15 expect field /Crane AxisProbe horizontal 1
at 1.2 drag /Canvas/Tray/Piece2 to 640 360 over 0
at 1.3 drag /Canvas/Tray/Piece2 to 640 360 over 0.1
at 1.5 quit
)";

// Expands pairs of a line and its count into the full log text, so 18 equal drag lines need only
// one entry.
std::string lines(std::initializer_list<std::pair<const char*, int>> repeated) {
    std::string out;
    for (auto [line, times] : repeated)
        for (int i = 0; i < times; ++i) out += std::string(line) + "\n";
    return out;
}

TEST(UiSteps, EveryPointerAndKeyStepGoesThroughTheEventSystem) {
    const RunResult r = run(kPlay);
    EXPECT_EQ(r.status, 0) << r.errors;
    // The drag figures follow from frames of 1/60 s. Piece goes from 100, 100 to 750, 450 in 18
    // frames, so its first move ends at 100 + 650 / 18 = 136.11 and 100 + 350 / 18 = 119.44.
    // Piece2 takes 6 frames for 0.1 s, so its first move ends at 300 + 340 / 6 = 356.67. It starts
    // from its home again, because 640, 360 is on the wall but outside the slot and gives no drop.
    EXPECT_EQ(r.log, lines({
                         {"play", 1},
                         {"raw", 1},
                         // 0.3 s from the tray to the slot, a move each frame; the first is far enough to drag.
                         {"Piece begin drag at 136.11111 119.44444", 1},
                         {"Piece drag", 18},
                         {"Wall drop of Piece", 1},
                         // At once: press, one move, release.
                         {"Piece2 begin drag at 640 360", 1},
                         {"Piece2 drag", 1},
                         {"Piece2 end drag", 1},
                         {"Piece2 begin drag at 356.66666 143.33334", 1},
                         {"Piece2 drag", 6},
                         {"Piece2 end drag", 1},
                     }));
    EXPECT_EQ(run(kPlay).log, r.log) << "the same scenario gives the same log, byte for byte";
}

TEST(UiSteps, BadStepsAreRefusedWithTheLineBeforeTheRun) {
    // Each scenario is one bad line, so the expected message names s.scn:1. The mistakes are in
    // the words alone, such as an unknown key or a wrong word count, and can be found without a
    // scene.
    const struct { const char* step; const char* error; } cases[] = {
        {"at 0 key Lft down", "s.scn:1: \"Lft\" is not a key name; keys are named as SDL names them (Left, Space, W, Return, Keypad 8, ...)"},
        {"at 0 key Left pressed", "s.scn:1: \"pressed\" is neither down nor up"},
        {"at 0 pointer 10 ten down", "s.scn:1: \"ten\" is not a screen y in pixels"},
        {"at 0 pointer 10 10 sideways", "s.scn:1: \"sideways\" is none of down, move, up"},
        {"at 0 click Canvas/btnPlay", "s.scn:1: \"Canvas/btnPlay\" is not a path from a root (it starts with /)"},
        {"at 0 drag /Canvas/Tray/Piece /Canvas/Wall", "s.scn:1: wrong number of words; the step reads \"at T drag PATH to PATH2|X Y [over S]\""},
        {"at 0 drag /Canvas/Tray/Piece at /Canvas/Wall", "s.scn:1: a drag reads \"drag PATH to PATH2 [over S]\" or \"drag PATH to X Y [over S]\""},
        {"at 0 drag /Canvas/Tray/Piece to 10", "s.scn:1: a drag reads \"drag PATH to PATH2 [over S]\" or \"drag PATH to X Y [over S]\""},
        {"at 0 drag /Canvas/Tray/Piece to 10 y", "s.scn:1: \"y\" is not a screen y in pixels"},
        {"at 0 drag /Canvas/Tray/Piece to 10 20 in 2", "s.scn:1: \"in\" where \"over S\" was expected"},
        {"at 0 drag /Canvas/Tray/Piece to /Canvas/Wall over -1", "s.scn:1: \"-1\" is not a duration in seconds"},
        {"at 0 release now", "s.scn:1: wrong number of words; the step reads \"at T release\""},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.step);
        EXPECT_EQ(r.status, 2) << c.step;
        // Looks for the message as a part of stderr, so other output around it does not matter.
        EXPECT_NE(r.errors.find(c.error), std::string::npos) << c.step << "\n" << r.errors;
    }
}

TEST(UiSteps, AStepThatCannotBePlayedFailsTheRunSayingWhy) {
    // These steps read correctly but do not fit the scene or the pointer's state when their time
    // comes. The message repeats the line number and the step before the reason. The steps share
    // one pointer: a drag over 1 s begun at 0.1 still owns it at 0.2, so a pointer step then is an
    // error.
    const struct { const char* scenario; const char* error; } cases[] = {
        {"at 0.1 click /Canvas/btnPlya\n", "line 1: at 0.1 click /Canvas/btnPlya: nothing at /Canvas/btnPlya; the nearest existing object is /Canvas"},
        {"at 0.1 click /Menu\n", "line 1: at 0.1 click /Menu: /Menu is not a UI element (it has no RectTransform)"},
        {"at 0.1 press /Canvas/Hidden\n", "line 1: at 0.1 press /Canvas/Hidden: /Canvas/Hidden is inactive; nothing there takes the pointer"},
        {"at 0.1 release\n", "line 1: at 0.1 release: the pointer is not pressed"},
        {"at 0.1 press /Canvas/btnUp\nat 0.2 click /Canvas/btnPlay\n",
         "line 2: at 0.2 click /Canvas/btnPlay: the pointer is still pressed (a release step is missing)"},
        {"at 0.1 drag /Canvas/Tray/Piece to 10 10 over 1\nat 0.2 pointer 5 5 move\n",
         "line 2: at 0.2 pointer 5 5 move: a drag step is still moving the pointer"},
        {"at 0.1 pointer 5 5 down\nat 0.2 pointer 5 5 down\n", "line 2: at 0.2 pointer 5 5 down: the pointer is already pressed"},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.scenario);
        // Status 1 separates a step that failed during the run from a scenario refused at the
        // start, which gives 2.
        EXPECT_EQ(r.status, 1) << c.scenario;
        EXPECT_NE(r.errors.find(c.error), std::string::npos) << c.scenario << "\n" << r.errors;
    }
}

} // namespace
} // namespace sw::test
