// sitework: the game in a window, a headless run of it for tests and scenarios, or a check of
// every scene file, or a picture of a scene.
#include <iostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/picture_render.h"
#include "app/text_check.h"
#include "app/window_run.h"
#include "platform/core/log.h"
#include "platform/reflect/scene_files.h"
#include "platform/reflect/text_extraction.h"
#include "platform/runner/headless_run.h"
#include "platform/runner/options.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const sw::OptionsParse parsed = sw::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "sitework: " << parsed.error << "\n";
        return 2;
    }
    const sw::Options& options = parsed.options;
    if (options.help) {
        std::cout << sw::optionsHelp();
        return 0;
    }
    // Each mode below returns, so when several are asked for the earliest test wins: a scene check
    // goes before a picture, and a picture before a headless run. No Game is built for this one,
    // so the known names must be set before the files are checked.
    if (options.checkScenes) {
        sw::prepareSceneChecks();
        return sw::checkSceneFiles(sw::assetsDirectory(), std::cout);
    }
    if (options.checkTexts) return sw::checkTexts(std::cout);
    if (!options.pictureScene.empty()) return sw::renderPicture(options);
    // The bool becomes an exit status: 0 when the template was written, else 2, the same status
    // bad options give.
    if (options.extractTexts) return sw::writeTextTemplate(sw::assetsDirectory(), std::cout, std::cerr) ? 0 : 2;

    if (options.headless) {
        sw::Game game(options, sw::audio::AudioOutput::Silent);
        return sw::runHeadless(game.engine(), options, game.firstScene());
    }

    // Reached only for a windowed run. toFile is tried only when a file was named, and a failure
    // ends the program before a window opens.
    if (!options.logFile.empty() && !sw::Log::get().toFile(options.logFile)) {
        std::cerr << "sitework: cannot write the log file " << options.logFile << "\n";
        return 2;
    }
    return sw::runWindowed(options);
}
