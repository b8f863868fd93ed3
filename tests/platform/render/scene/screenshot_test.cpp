// A whole screen drawn offscreen from a scene: the drawing camera, the sun, a mesh, a canvas with a
// panel and a label. The pixels prove that camera, lighting and UI come through.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/object.h"
#include "platform/input/screen.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/lighting.h"
#include "platform/render/scene/mesh_renderer.h"
#include "platform/render/scene/screenshot_step.h"
#include "platform/render/screenshot.h"
#include "platform/runner/scenario.h"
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
