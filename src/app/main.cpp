// sitework: the game, or a headless run of it for tests and scenarios.
#include <iostream>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/runner/headless_run.h"
#include "platform/runner/options.h"
#include "platform/runner/scenario.h"

namespace {
// The game starts at its splash scene, which shows the maker's name and goes on to the menu.
const std::string kFirstScene = "Splash";
} // namespace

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

    sw::registerCoreSteps(sw::StepRegistry::get());
    sw::Engine engine;
    if (options.headless) return sw::runHeadless(engine, options, kFirstScene);

    std::cerr << "sitework: this build has no window yet; run it with --headless (see --help)\n";
    return 2;
}
