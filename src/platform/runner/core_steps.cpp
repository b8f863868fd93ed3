// The scenario steps that need only the core: axes, log and state checks, quit.
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/virtual_axes.h"
#include "platform/reflect/field_text.h"
#include "platform/runner/frame_lengths.h"
#include "platform/runner/scenario.h"

namespace sw {

namespace {
// Read at parse time and again at run time the same way, so that what the check passed the step
// can hold. A value nearer 0 than a float holds in full (1e-40) is refused with its line.
std::optional<float> axisValue(const std::string& word) {
    float v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || p != word.data() + word.size() || !(v >= -1 && v <= 1)) return std::nullopt;
    if (v != 0 && std::fpclassify(v) != FP_NORMAL) return std::nullopt;
    return v;
}

std::optional<std::string> checkAxisValue(const ScenarioStep& s) {
    const std::string& word = s.args[1];
    if (axisValue(word)) return std::nullopt;
    double v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec == std::errc() && p == word.data() + word.size() && std::abs(v) < 1)
        return "\"" + word + "\" is too near 0 for an axis value (write 0)";
    return "\"" + word + "\" is not an axis value from -1 to 1";
}

std::optional<std::string> checkBool(const std::string& word) {
    if (word == "true" || word == "false") return std::nullopt;
    return "\"" + word + "\" is neither true nor false";
}

std::optional<std::string> checkPath(const std::string& path) {
    if (path.empty() || path[0] != '/') return "\"" + path + "\" is not a path from a root (it starts with /)";
    return std::nullopt;
}

StepOutcome missingPath(Engine& e, const std::string& path) {
    return StepOutcome::fail("nothing at " + path + "; the nearest existing object is " + e.world().nearestExisting(path));
}

// expect field's comparison: CLASS FIELD VALUE are the step's last three words.
StepOutcome expectValue(const FieldInfo& field, void* at, const ScenarioStep& s) {
    if (fieldMatchesAt(field, at, s.args[3])) return StepOutcome::ok();
    return StepOutcome::fail(s.args[1] + "." + s.args[2] + " is " + printFieldAt(field, at));
}

// The source name under which scenario steps hold axes, apart from touch controls and keys.
constexpr std::string_view kScenarioSource = "scenario";
} // namespace

void registerCoreSteps(StepRegistry& r) {
    registerTransformSteps(r);
    registerServiceSteps(r);
    r.add("axis", {2, 2, "axis NAME V", checkAxisValue, [](Engine&, const ScenarioStep& s) {
                       VirtualAxes::get().set(s.args[0], kScenarioSource, *axisValue(s.args[1]));
                       return StepOutcome::ok();
                   }});
    r.add("expect log", {1, 1, "expect log \"TEXT\"", nullptr, [](Engine&, const ScenarioStep& s) {
                             if (Log::get().contains(s.args[0])) return StepOutcome::ok();
                             return StepOutcome::fail("no log line \"" + s.args[0] + "\" was written");
                         }});
    r.add("expect nolog", {1, 1, "expect nolog \"TEXT\"", nullptr, [](Engine&, const ScenarioStep& s) {
                               if (!Log::get().contains(s.args[0])) return StepOutcome::ok();
                               return StepOutcome::fail("the log line \"" + s.args[0] + "\" was written");
                           }});
    r.add("expect active",
          {2, 2, "expect active PATH true|false",
           [](const ScenarioStep& s) {
               if (auto bad = checkPath(s.args[0])) return bad;
               return checkBool(s.args[1]);
           },
           [](Engine& e, const ScenarioStep& s) {
               Object* o = e.world().findPath(s.args[0]);
               if (!o) return missingPath(e, s.args[0]);
               const bool want = s.args[1] == "true";
               if (o->activeInHierarchy() == want) return StepOutcome::ok();
               return StepOutcome::fail(s.args[0] + " is " + (want ? "inactive" : "active"));
           }});
    r.add("expect scene", {1, 1, "expect scene NAME", nullptr, [](Engine& e, const ScenarioStep& s) {
                               if (e.sceneName() == s.args[0]) return StepOutcome::ok();
                               return StepOutcome::fail("the loaded scene is \"" + e.sceneName() + "\"");
                           }});
    // PATH "-" reads a class-wide field (the level's step counter) wherever the class is.
    r.add("expect field",
          {4, 4, "expect field PATH|- CLASS FIELD VALUE",
           [](const ScenarioStep& s) { return s.args[0] == "-" ? std::nullopt : checkPath(s.args[0]); },
           [](Engine& e, const ScenarioStep& s) {
               const TypeInfo* type = TypeRegistry::get().find(s.args[1]);
               if (!type) return StepOutcome::fail("there is no class " + s.args[1]);
               const ClassField* classWide = type->findClassField(s.args[2]);
               if (s.args[0] == "-") {
                   if (!classWide) return StepOutcome::fail(s.args[1] + " has no class-wide field " + s.args[2]);
                   return expectValue(classWide->info, classWide->at, s);
               }
               Object* o = e.world().findPath(s.args[0]);
               if (!o) return missingPath(e, s.args[0]);
               Component* c = o->getComponent(*type);
               if (!c) return StepOutcome::fail(s.args[0] + " has no " + s.args[1]);
               if (const FieldInfo* f = c->type().findField(s.args[2])) return expectValue(*f, f->in(*c), s);
               if (!classWide) return StepOutcome::fail(s.args[1] + " has no field " + s.args[2]);
               return expectValue(classWide->info, classWide->at, s);
           }});
    // The headless runner gives its frames these lengths, read from every frames step before the
    // run starts; when the step's time comes there is nothing left to do.
    r.add("frames", {1, std::numeric_limits<std::size_t>::max(), "frames S|S*N ...",
                     [](const ScenarioStep& s) -> std::optional<std::string> {
                         std::string error;
                         if (!parseFrameLengths(s.args, error)) return error;
                         return std::nullopt;
                     },
                     [](Engine&, const ScenarioStep&) { return StepOutcome::ok(); }});
    r.add("quit", {0, 0, "quit", nullptr, [](Engine&, const ScenarioStep&) {
                       StepOutcome o;
                       o.quit = true;
                       return o;
                   }});
}

} // namespace sw
