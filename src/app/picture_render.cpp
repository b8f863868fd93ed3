#include "app/picture_render.h"

#include <cassert>
#include <filesystem>
#include <iostream>

#include "app/game.h"
#include "platform/core/log.h"
#include "platform/input/screen.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"
#include "platform/ui/canvas.h"

namespace sw {

namespace {
// The scene's name while it is drawn; it never meets the game's own scenes.
const std::string kPictureScene = "Picture";
// A second on the fixed clock before the picture is taken: creation and first-frame hooks run,
// loose pieces tumble and come to rest, and a spray of water is well under way.
constexpr double kSettleSeconds = 1;
} // namespace

int renderPicture(const Options& given) {
    Options options = given;
    options.headless = true;
    // The behaviours a picture places still write their lines; they are no part of the picture.
    if (options.logFile.empty()) Log::get().toNowhere();
    else if (!Log::get().toFile(options.logFile)) {
        std::cerr << "sitework: cannot write the log file " << options.logFile << "\n";
        return 2;
    }
    Game game(options, audio::AudioOutput::Silent);
    Engine& engine = game.engine();
    engine.setHeadless(true);
    Screen::get().resize(options.width, options.height);

    TemplateLibrary templates(assetsDirectory() / "templates");
    const std::filesystem::path scene = options.pictureScene;
    SceneLoad load = loadSceneFile(scene, scene.generic_string(), templates);
    if (!load.scene) {
        std::cerr << load.report() << "\n";
        return 2;
    }
    engine.scenes().add(kPictureScene, [&load](std::string&) { return std::move(load.scene); });
    [[maybe_unused]] const bool loaded = engine.loadSceneNow(kPictureScene);
    assert(loaded && "the scene was built above");
    const double frame = 1.0 / options.frameRate;
    for (double played = 0; played + frame / 2 < kSettleSeconds; played += frame) engine.runFrame(frame);
    // The world only: the templates a picture places bring their levels' sticks and buttons.
    for (Canvas* canvas : engine.world().findAll<Canvas>()) canvas->setEnabled(false);

    const std::filesystem::path out = options.pictureFile;
    game.screenshots().setFolder(out.parent_path().empty() ? "." : out.parent_path());
    const std::string error = game.screenshots().take(engine, out.filename().string());
    if (!error.empty()) {
        std::cerr << "sitework: no picture " << out.generic_string() << ": " << error << "\n";
        return 2;
    }
    return 0;
}

} // namespace sw
