#pragma once
// Scenario files: one step per line, "at T <step> <words...>", '#' starts a comment, words with
// spaces in double quotes. Parsing checks every line against the steps this build knows and
// reports the first bad line with its number.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

class Engine;

struct ScenarioStep {
    int line = 0;
    double at = 0;              // seconds of unscaled time since the start of the run
    std::string kind;           // "axis", "expect log", ...
    std::vector<std::string> args;
    std::string text;           // the line as written, for messages
};

// What a step did: nothing to report, or a failed expectation with what was seen instead.
struct StepOutcome {
    bool failed = false;
    std::string message;
    bool quit = false;
    static StepOutcome ok() { return {}; }
    static StepOutcome fail(std::string why) { return {true, std::move(why), false}; }
};

// Steps by name. Modules add theirs (the UI adds click and drag, preferences add expect pref);
// a step is a check of its arguments at parse time and an action at run time.
class StepRegistry {
public:
    struct Definition {
        std::size_t minArgs = 0, maxArgs = 0;
        std::string usage;   // "axis NAME V"
        std::function<std::optional<std::string>(const ScenarioStep&)> check;   // error text, if any
        std::function<StepOutcome(Engine&, const ScenarioStep&)> run;
        // Runs before the first scene starts (a save to begin from), so it is allowed at time 0 only.
        bool beforeFirstScene = false;
    };
    static StepRegistry& get();
    void add(std::string kind, Definition d) { steps_[std::move(kind)] = std::move(d); }
    const Definition* find(std::string_view kind) const;
    std::vector<std::string> usages() const;

    // What a recording writes first so that its replay starts from the same state: each source
    // gives steps that run before the start (their words, without "at 0").
    using StartState = std::function<std::vector<std::vector<std::string>>()>;
    // One source per name: registering a name again replaces its source.
    void setStartState(std::string name, StartState source) { startState_[std::move(name)] = std::move(source); }
    std::vector<std::vector<std::string>> startState() const;

private:
    std::map<std::string, Definition, std::less<>> steps_;
    std::map<std::string, StartState, std::less<>> startState_;
};

// Splits a line into words; a double-quoted word may hold spaces and \" and \\ escapes.
std::optional<std::vector<std::string>> splitWords(std::string_view line, std::string& error);
// A word as splitWords reads it back: quoted when it holds spaces, quotes, '#' or nothing.
std::string quoteWord(std::string_view word);

struct ScenarioParse {
    std::vector<ScenarioStep> steps;
    std::string error;   // "file:line: message" for the first bad line; "file: message" for the file
};
// A scenario without steps is an error: it would check nothing and pass.
ScenarioParse parseScenario(std::string_view text, std::string_view fileName);
// Reads and parses a scenario file; an unreadable file or a folder is an error like a bad line.
ScenarioParse loadScenarioFile(const std::string& path);

// The steps every build has: axis, expect log/nolog/active/scene/field/transform/opened, quit.
void registerCoreSteps(StepRegistry& registry);
void registerTransformSteps(StepRegistry& registry);
void registerServiceSteps(StepRegistry& registry);

} // namespace sw
