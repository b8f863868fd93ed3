// A whole screen drawn offscreen from a scene: the drawing camera, the sun, a mesh, a canvas with a
// panel and a label. The pixels prove that camera, lighting and UI come through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/screen.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/lighting.h"
#include "platform/render/scene/mesh_renderer.h"
#include "platform/render/scene/screenshot_step.h"
#include "platform/render/screenshot.h"
#include "platform/runner/scenario.h"
#include "platform/services/packed_pictures.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_factory.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

namespace sw::test {
namespace {

class Screenshot : public EngineTest {
protected:
    Screenshot() { Screen::get().resize(320, 240); }
    ~Screenshot() override { Screen::get().resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    void buildYard() {
        Object& camera = world().create("Camera");
        camera.addComponent<Camera>();
        camera.transform().setPosition({0, 1, -6});
        Object& sun = world().create("Sun");
        sun.addComponent<SunLight>();
        sun.transform().setEuler({50, -30, 0});
        Object& ground = world().create("Ground");
        auto& plane = ground.addComponent<MeshRenderer>();
        plane.shape = MeshShape::Plane;
        plane.size = {40, 1, 40};
        plane.material.name = "concrete";
        Object& box = world().create("Box");
        auto& cube = box.addComponent<MeshRenderer>();
        cube.material.name = "cabin-red";
        box.transform().setPosition({0, 1, 0});

        Object& canvas = createCanvas(world(), "Canvas");
        canvas.getComponent<Canvas>()->referenceWidth = 320;
        canvas.getComponent<Canvas>()->referenceHeight = 240;
        Object& panel = createElement(canvas, "Panel", {0, 0, 60, 40});
        panel.addComponent<Image>().color = {0.1f, 0.3f, 0.9f, 1};
        Object& label = createElement(canvas, "Label", {120, 190, 180, 40});
        auto& text = label.addComponent<Text>();
        text.text = "Sitework";
        text.fontSize = 28;
        text.color = {0, 0, 0, 1};
    }
};

TEST_F(Screenshot, CameraLightingAndUiComeThrough) {
    buildYard();
    runFrames(1);
    ScreenshotTaker shooter;
    const ScratchFolder scratch("sw-screenshot-test");
    const auto folder = scratch.path();
    shooter.setFolder(folder);
    const auto path = folder / "yard" / "first.png";
    const std::string error = shooter.take(engine, "yard/first.png");
    if (error.find("EGL") != std::string::npos) GTEST_SKIP() << error;
    ASSERT_EQ(error, "");
    const render::Image shot = render::readPng(path.string());
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 240);
    auto at = [&](int x, int yFromBottom) { return shot.at(x, shot.height - 1 - yFromBottom); };

    // The red box in the middle of the view.
    const render::Rgba8 centre = at(160, 120);
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.g, 90);
    EXPECT_LT(centre.b, 90);
    // The panel in the bottom-left corner.
    const render::Rgba8 corner = at(10, 10);
    EXPECT_LT(corner.r, 60);
    EXPECT_GT(corner.b, 170);
    // The label: dark glyph pixels among the lighter sky.
    int dark = 0, light = 0;
    for (int y = 195; y < 225; ++y)
        for (int x = 125; x < 295; ++x) {
            const render::Rgba8 p = at(x, y);
            (p.r + p.g + p.b < 150 ? dark : light)++;
        }
    EXPECT_GT(dark, 40);
    EXPECT_GT(light, 1000);
}

// A picture that ships with the game shows in the raw image that names it, the right way up; one
// whose file has gone (or is damaged) draws as the raw image's plain colour, and is said.
TEST_F(Screenshot, APackedPictureShowsInTheRawImageThatNamesIt) {
    const ScratchFolder scratch("sw-packed-picture-test");
    render::Image goal(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) goal.set(x, y, y < 4 ? render::Rgba8{20, 200, 40, 255} : render::Rgba8{220, 30, 200, 255});
    render::writePng((scratch.path() / "goal.png").string(), goal);
    render::writePng((scratch.path() / "gone.png").string(), goal);
    PackedPictures::get().useFolder(scratch.path());
    std::filesystem::remove(scratch.path() / "gone.png");

    Object& canvas = createCanvas(world(), "Canvas");
    canvas.getComponent<Canvas>()->referenceWidth = 320;
    canvas.getComponent<Canvas>()->referenceHeight = 240;
    auto& shown = createElement(canvas, "Goal", {0, 0, 160, 240}).addComponent<RawImage>();
    shown.picture.name = "goal";
    auto& missing = createElement(canvas, "Gone", {160, 0, 160, 240}).addComponent<RawImage>();
    missing.picture.name = "gone";
    missing.color = {0.1f, 0.2f, 0.9f, 1};
    runFrames(1);
    ScreenshotTaker shooter;
    shooter.setFolder(scratch.path());
    const std::string error = shooter.take(engine, "shot.png");
    if (error.find("EGL") != std::string::npos) GTEST_SKIP() << error;
    ASSERT_EQ(error, "");
    const render::Image shot = render::readPng((scratch.path() / "shot.png").string());
    auto at = [&](int x, int yFromBottom) { return shot.at(x, shot.height - 1 - yFromBottom); };

    EXPECT_GT(at(80, 200).g, 150) << "the picture's top row is green";
    EXPECT_LT(at(80, 200).r, 80);
    EXPECT_GT(at(80, 40).r, 150) << "its bottom row is magenta";
    EXPECT_LT(at(80, 40).g, 80);
    EXPECT_GT(at(240, 120).b, 170) << "no picture: the plain colour";
    EXPECT_LT(at(240, 120).r, 60);
    const std::vector<std::string>& notes = Log::get().notes();
    EXPECT_NE(std::find_if(notes.begin(), notes.end(), [](const std::string& n) { return n.find("gone.png") != std::string::npos; }),
              notes.end());
}

// A scenario comes with a bug report: its screenshots can't be aimed at the player's own files.
TEST(ScreenshotNames, OnlyNamesInsideTheScreenshotsFolderAreTaken) {
    struct Case {
        const char* name;
        const char* error;   // "" when the name is good
    };
    const Case cases[] = {
        {"level-1.png", ""},
        {"levels/level-1.png", ""},
        {"./a.png", ""},
        {"a..b.png", ""},
        {"", "\"\" names no file"},
        {"shots/", "\"shots/\" names no file"},
        {"/home/player/.bashrc", "\"/home/player/.bashrc\" is not a name inside the screenshots folder (it starts with /)"},
        {"../prefs", "\"../prefs\" leaves the screenshots folder (it has ..)"},
        {"a/../../b.png", "\"a/../../b.png\" leaves the screenshots folder (it has ..)"},
        {"..", "\"..\" leaves the screenshots folder (it has ..)"},
    };
    for (const Case& c : cases) EXPECT_EQ(screenshotNameError(c.name).value_or(""), c.error) << c.name;

    // The registry keeps the step for the program run, so its shooter lives as long.
    static ScreenshotTaker shooter;
    registerScreenshotStep(StepRegistry::get(), shooter);
    EXPECT_EQ(parseScenario("at 1 screenshot ../../.profile\n", "bug.scn").error,
              "bug.scn:1: \"../../.profile\" leaves the screenshots folder (it has ..)");
}

} // namespace
} // namespace sw::test
