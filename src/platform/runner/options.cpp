/*
 * Turns the command line into an Options value or one error message, and works out the directories
 * that follow from it. parseOptions() walks the words once, taking a flag's value along with the
 * flag, and stops at the first word it can't accept. Checks on a single value happen where it is
 * read; checks between flags wait until the walk is over. The help text and the error messages
 * build their level range and language list from the same constants the checks use.
 */
#include "platform/runner/options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>

#include "platform/services/data_dir.h"
#include "platform/services/url_validation.h"

namespace sw {

namespace {
// True only when the whole word is a number that fits N. "60fps" gives false although `out`
// already holds 60, so `out` means something only after true. Leading spaces, a leading plus sign
// and an empty word are refused too, and a number too large for N fails without changing `out`.
// For a floating-point N, "inf" and "nan" do parse, so callers that need a finite number test for
// it themselves.
template <class N>
bool parseNumber(const std::string& s, N& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// The language codes, as in "en, de, fr" followed by `last` and "es".
std::string languageCodes(std::string_view last) {
    std::string list;
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        // The separator goes before each code but the first. With four codes, those at i = 1 and 2
        // get a comma and the one at i = 3 gets `last`.
        if (i > 0) list += i + 1 == std::size(kLanguages) ? last : std::string_view(", ");
        list += kLanguages[i];
    }
    return list;
}

// Splits at the first 'x': "1280x720" has it at 4, giving "1280" and "720". In "1280x720x2" the
// second part is "720x2", which parseNumber refuses because it isn't a number to its end. Both
// sides must lie from 64 to 16384, which also rules out negative sizes. The outputs may be written
// even when the result is false.
bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(s.substr(0, x), w) && parseNumber(s.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 16384 &&
           h <= 16384;
}
} // namespace

std::string optionsHelp() {
    return "Usage: sitework [flags]\n"
           "\n"
           "  --headless          run without a window or sound, on a fixed frame length, deterministically\n"
           "  --scene NAME        the scene to start in (default: the splash scene)\n"
           "  --level N           start level N (1 to " + std::to_string(kLastLevel) + ") directly (development)\n"
           "  --scenario FILE     play the steps of a scenario file; the run ends after the last step\n"
           "  --record FILE       write the run's input as a scenario that replays it exactly\n"
           "  --frames N          end the run after N frames\n"
           "  --frame-rate N      frames per second of the fixed frame length (headless; default 60)\n"
           "  --data-dir DIR      where the preferences and every other written file go\n"
           "                      (default: $XDG_DATA_HOME/sitework or ~/.local/share/sitework)\n"
           "  --log FILE          write every log line to FILE instead of standard output\n"
           "  --screenshot-dir DIR  where scenario screenshots and F12 go (default: the data\n"
           "                      directory's screenshots/)\n"
           "  --check-scenes      check every scene and template file and list the errors\n"
           "  --check-texts       check that every text of every scene fits its box in every language\n"
           "  --extract-texts     write the texts of every scene file for translators (a .pot)\n"
           "  --render-picture SCENE OUT.png  draw the scene file SCENE as its camera sees it, a\n"
           "                      second of play after it loads, into OUT.png at --size (no window)\n"
           "  --fullscreen        start in full screen (F11 switches)\n"
           "  --windowed          start in a window\n"
           "  --size WxH          window size in pixels (default 1280x720)\n"
           "  --ad-fill F         the simulated ad service fills this share of requests, 0 to 1\n"
           "                      (default 0; with --development 1)\n"
           "  --ad-delay S        seconds the simulated ad service takes to load an ad (default 1)\n"
           "  --promo-server URL  the promotion server's host (default: none, no network)\n"
           "  --development       a development build: ad requests use the test units and are filled\n"
           "  --language CODE     show the game in this language: " + languageCodes(" or ") + " (default: the\n"
           "                      one chosen in the settings, else the system's; headless: English)\n"
           "  --help              show this text\n"
           "\n"
           "Exit status: 0 when the run ended well and every expectation held; 1 when a scenario step\n"
           "failed; 2 for a bad command line, scenario or scene file.\n";
}

// An error ends the parse at once, and the options then hold just what was read before it, so a
// caller has to look at `error` before using them. When a flag is repeated with another value, the
// later one replaces the earlier.
OptionsParse parseOptions(const std::vector<std::string>& args) {
    OptionsParse r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as the current flag's value and moves `i` onto it, so the loop
        // doesn't read it as a flag. On failure it sets the error and leaves `out` and `i` alone,
        // and the caller has only to return.
        auto value = [&](std::string& out) {
            // A word starting with "--" counts as the next flag, so "--log --headless" reports a
            // missing value instead of logging to a file called "--headless". A single dash
            // passes: "--frames -1" gets as far as the range check and its clearer message.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                r.error = a + " needs a value";
                return false;
            }
            if (args[i + 1].empty()) {
                r.error = a + " needs a value, not an empty word";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--check-scenes") o.checkScenes = true;
        else if (a == "--extract-texts") o.extractTexts = true;
        else if (a == "--check-texts") o.checkTexts = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--windowed") o.windowed = true;
        else if (a == "--scene") { if (!value(o.scene)) return r; }
        else if (a == "--render-picture") {
            if (!value(o.pictureScene)) return r;
            // The second word is taken by the same helper. Its general message is replaced here,
            // because "needs a value" would not tell the user which of the two is absent.
            if (!value(o.pictureFile)) {
                r.error = "--render-picture wants the scene file and the PNG file to write: --render-picture SCENE OUT.png";
                return r;
            }
        }
        else if (a == "--data-dir") { if (!value(o.dataDir)) return r; }
        else if (a == "--log") { if (!value(o.logFile)) return r; }
        else if (a == "--scenario") { if (!value(o.scenario)) return r; }
        else if (a == "--record") { if (!value(o.record)) return r; }
        else if (a == "--screenshot-dir") { if (!value(o.screenshotDir)) return r; }
        else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, n) || n < 1) { r.error = "--frames wants a whole number of frames, 1 or more, not \"" + v + "\""; return r; }
            // At least 1 by now, so the check after the loop can take a set frame count as a way
            // for the run to end.
            o.frames = n;
        } else if (a == "--frame-rate") {
            double fps = 0;
            if (!value(v)) return r;
            // The finite test is needed for "nan", which is neither below 1 nor above 1000 and
            // would pass both comparisons.
            if (!parseNumber(v, fps) || !std::isfinite(fps) || fps < 1 || fps > 1000) {
                r.error = "--frame-rate wants frames per second from 1 to 1000, not \"" + v + "\"";
                return r;
            }
            o.frameRate = fps;
        } else if (a == "--level") {
            int n = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, n) || n < 1 || n > kLastLevel) {
                r.error = "--level wants a level number from 1 to " + std::to_string(kLastLevel) + ", not \"" + v + "\"";
                return r;
            }
            o.level = n;
        } else if (a == "--size") {
            if (!value(v)) return r;
            if (!parseSize(v, o.width, o.height)) { r.error = "--size wants WIDTHxHEIGHT in pixels, such as 1280x720, not \"" + v + "\""; return r; }
        } else if (a == "--ad-fill" || a == "--ad-delay") {
            // The two flags share this branch but not the upper bound: 1.5 is refused as a share
            // and accepted as a delay.
            double x = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, x) || !std::isfinite(x) || x < 0 || (a == "--ad-fill" && x > 1)) { r.error = a + (a == "--ad-fill" ? " wants a share from 0 to 1" : " wants seconds, 0 or more") + ", not \"" + v + "\""; return r; }
            (a == "--ad-fill" ? o.adFill : o.adDelay) = x;
        } else if (a == "--promo-server") {
            if (!value(o.promoServer)) return r;
            // The host is judged while parsing, so a bad address stops the command line with the
            // validator's own reason at the end of the message.
            if (const UrlVerdict host = validateHostAddress(o.promoServer); !host.accepted) {
                r.error = "--promo-server wants the promotion server's host (an http or https address without a path), not \"" +
                          o.promoServer + "\": " + host.reason;
                return r;
            }
        } else if (a == "--development") { o.development = true;
        } else if (a == "--language") {
            if (!value(o.language)) return r;
            // Codes are compared exactly, with no change of case and no region suffix stripped.
            if (std::find(std::begin(kLanguages), std::end(kLanguages), o.language) == std::end(kLanguages)) {
                r.error = "--language wants one of " + languageCodes(", ") + ", not \"" + o.language + "\"";
                return r;
            }
        } else {
            r.error = "unknown flag \"" + a + "\" (see --help)";
            return r;
        }
    }
    // Flags may come in any order, so combinations can be judged only once all are read. A
    // headless run has no window to close, so it must be given an end: a scenario, a frame count,
    // or one of the check and extract jobs listed here.
    if (o.fullscreen && o.windowed) r.error = "--fullscreen and --windowed exclude each other";
    else if (o.headless && !o.frames && o.scenario.empty() && !o.checkScenes && !o.extractTexts && !o.checkTexts) r.error = "--headless needs --scenario or --frames to know when to stop";
    return r;
}

std::filesystem::path dataDirectory(const Options& options) {
    return options.dataDir.empty() ? defaultDataDir() : std::filesystem::path(options.dataDir);
}

// Without its own flag this follows dataDirectory(), so --data-dir moves the screenshots too:
// "--data-dir /tmp/a" puts them in /tmp/a/screenshots. An explicit directory is used as given, not
// placed under the data directory.
std::filesystem::path screenshotDirectory(const Options& options) {
    return options.screenshotDir.empty() ? dataDirectory(options) / "screenshots" : std::filesystem::path(options.screenshotDir);
}

} // namespace sw
