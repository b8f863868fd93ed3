/*
 * Turns scenario text into checked steps. loadScenarioFile reads the text, parseScenario takes it
 * line by line, splitWords cuts a line into words, and the shared StepRegistry decides which steps
 * exist and what arguments they take. Steps must therefore be registered before a scenario is
 * parsed, or their lines are refused as unknown. quoteWord writes words so that splitWords reads
 * them back, which recordings rely on.
 */
#include "platform/runner/scenario.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sw {

StepRegistry& StepRegistry::get() {
    static StepRegistry registry;
    return registry;
}

// The pointer stays valid while other steps are added, as map entries don't move. Adding the same
// kind again changes the definition it points to.
const StepRegistry::Definition* StepRegistry::find(std::string_view kind) const {
    auto it = steps_.find(kind);
    return it == steps_.end() ? nullptr : &it->second;
}

std::vector<std::string> StepRegistry::usages() const {
    std::vector<std::string> out;
    for (auto& [kind, d] : steps_) out.push_back(d.usage);
    return out;
}

// Sources are called in the order of their names, not of their registration, so the order in which
// modules start has no effect on a recording.
std::vector<std::vector<std::string>> StepRegistry::startState() const {
    std::vector<std::vector<std::string>> steps;
    for (const auto& [name, source] : startState_)
        for (auto& step : source()) steps.push_back(std::move(step));
    return steps;
}

// An empty word has to become "" or it would vanish between the spaces. The word a"b comes out as
// "a\"b".
std::string quoteWord(std::string_view word) {
    if (!word.empty() && word.find_first_of(" \t\r\n\"#\\") == std::string_view::npos) return std::string(word);
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Quotes and # have a meaning only where a word begins: a#b is one word, while a #b is the word a
// and a comment. Carriage returns count as spaces, so files with Windows line ends read the same.
// A blank or comment line gives an empty list, not an error.
std::optional<std::vector<std::string>> splitWords(std::string_view line, std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') { closed = true; break; }
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) d = line[i++];
                word += d;
            }
            if (!closed) {
                error = "a quoted word is not closed";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

namespace {
// The whole word must be a finite number, 0 or more: "1.5s", "inf" and "-1" are refused.
bool parseSeconds(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out) && out >= 0;
}
} // namespace

ScenarioParse parseScenario(std::string_view text, std::string_view fileName) {
    ScenarioParse result;
    const StepRegistry& registry = StepRegistry::get();
    int lineNumber = 0;
    double lastAt = 0;
    // Drops the steps read so far, so a result with an error never carries half a scenario.
    auto fail = [&](const std::string& why) {
        result.error = std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + why;
        result.steps.clear();
        return result;
    };
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t nl = text.find('\n', pos);
        const std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // Without a further newline pos goes one past the end, which stops the loop. For "a\nb", 3
        // characters long, pos goes 0, 2, 4. Text that ends in a newline yields one more, empty
        // line, which is skipped below.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNumber;
        std::string error;
        auto words = splitWords(line, error);
        if (!words) return fail(error);
        if (words->empty()) continue;
        auto& w = *words;
        if (w[0] != "at" || w.size() < 3) return fail("a step reads \"at T STEP ...\"");
        ScenarioStep step;
        step.line = lineNumber;
        step.text = std::string(line);
        if (!parseSeconds(w[1], step.at)) return fail("\"" + w[1] + "\" is not a time in seconds");
        // Equal times are allowed, and such steps keep their order in the file.
        if (step.at < lastAt) return fail("steps go in time order; " + w[1] + " comes after " + std::to_string(lastAt));
        lastAt = step.at;
        // Two-word steps first ("expect log"), then one-word steps ("click").
        std::size_t argStart = 3;
        const StepRegistry::Definition* def = nullptr;
        // "at 2 expect log hello" finds "expect log", so the arguments start at word 4 and are
        // just "hello". In "at 2 axis X 1" no step is called "axis X", so the kind is "axis" with
        // the arguments "X" and "1". A two-word step wins over a one-word step with the same first
        // word.
        if (w.size() >= 4 && (def = registry.find(w[2] + " " + w[3]))) {
            step.kind = w[2] + " " + w[3];
            argStart = 4;
        } else if ((def = registry.find(w[2]))) {
            step.kind = w[2];
        } else {
            return fail("unknown step \"" + w[2] + "\"");
        }
        step.args.assign(w.begin() + static_cast<std::ptrdiff_t>(argStart), w.end());
        // The count is settled before the step's own check runs, so that check can rely on at
        // least minArgs arguments being there.
        if (step.args.size() < def->minArgs || step.args.size() > def->maxArgs)
            return fail("wrong number of words; the step reads \"at T " + def->usage + "\"");
        if (def->beforeFirstScene && step.at != 0)
            return fail("\"" + step.kind + "\" goes at time 0: it runs before the first scene starts");
        if (def->check)
            if (auto bad = def->check(step)) return fail(*bad);
        result.steps.push_back(std::move(step));
    }
    // Reached by an empty file and by one with only blank lines and comments.
    if (result.steps.empty()) result.error = std::string(fileName) + ": the scenario has no steps, so it would check nothing";
    return result;
}

ScenarioParse loadScenarioFile(const std::string& path) {
    std::error_code ec;
    // Asked first because on some systems a folder opens like a file and fails only when read.
    // With the error code, a path that can't be examined doesn't throw here but goes on to the
    // open below.
    if (std::filesystem::is_directory(path, ec)) {
        ScenarioParse failed;
        failed.error = path + " is a folder, not a scenario file";
        return failed;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the failure flag on text, not on in, so it passes the check below and is
    // reported by parseScenario as having no steps.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        ScenarioParse failed;
        failed.error = "Cannot read the scenario file " + path;
        return failed;
    }
    return parseScenario(text.str(), path);
}

} // namespace sw
