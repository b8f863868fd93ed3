#pragma once
// The command line of the `sitework` program.
#include <optional>
#include <string>
#include <vector>

namespace sw {

struct Options {
    bool headless = false;
    bool help = false;
    bool checkScenes = false;
    std::string scene;            // empty: the game's first scene
    std::optional<long> frames;
    double frameRate = 60;
    std::string dataDir;          // empty: the user's data directory
    std::string logFile;          // empty: standard output
    std::string scenario;
    std::string record;           // empty: the run's input is not recorded
    std::optional<int> level;
    bool fullscreen = false;
    bool windowed = false;
    int width = 1280, height = 720;
};

struct OptionsParse {
    Options options;
    std::string error;   // set when the command line is bad
};

OptionsParse parseOptions(const std::vector<std::string>& args);
std::string optionsHelp();

} // namespace sw
