#pragma once
// The command line of the `sitework` program.
#include <filesystem>
#include <string_view>
#include <optional>
#include <string>
#include <vector>

namespace sw {

// The game's levels are numbered 1 to this; --level takes no other.
inline constexpr int kLastLevel = 10;
// The languages the game is translated into; English first, the language of its scene files.
inline constexpr std::string_view kLanguages[] = {"en", "de", "fr", "es"};

struct Options {
    bool headless = false;
    bool help = false;
    bool checkScenes = false;
    bool checkTexts = false;      // check that every text fits its box in every language
    bool extractTexts = false;    // write the translatable texts of every scene file as a .pot
    std::string pictureScene;     // --render-picture: the scene file to draw, and the PNG to write
    std::string pictureFile;
    std::string scene;            // empty: the game's first scene
    std::optional<long> frames;
    double frameRate = 60;
    std::string dataDir;          // empty: the user's data directory
    std::string logFile;          // empty: standard output
    std::string scenario;
    std::string record;           // empty: the run's input is not recorded
    std::string screenshotDir;    // empty: the data directory's screenshots/
    std::optional<int> level;
    bool fullscreen = false;
    bool windowed = false;
    int width = 1280, height = 720;
    std::optional<double> adFill, adDelay;   // the simulated ad service: fill rate 0-1, load delay in s
    std::string promoServer;                 // the promotion server's host; headless: none, no traffic
    bool development = false;                // requests use the ad service's test units
    std::string language;                    // empty: the stored choice, else the system's
};

struct OptionsParse {
    Options options;
    std::string error;   // set when the command line is bad
};

OptionsParse parseOptions(const std::vector<std::string>& args);

// --data-dir, else the user's data directory.
std::filesystem::path dataDirectory(const Options& options);
// --screenshot-dir, else the data directory's screenshots/: the one folder screenshots go to.
std::filesystem::path screenshotDirectory(const Options& options);
std::string optionsHelp();

} // namespace sw
