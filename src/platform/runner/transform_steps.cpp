// `expect transform PATH position|euler|scale X Y Z`: an object's local pose, so that a scenario
// can show that a boom stopped at its limit.
#include <charconv>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/runner/scenario.h"

namespace sw {

namespace {
// The largest accepted difference for each component, in the component's own unit: 1.0005 matches
// 1, but 1.002 does not.
constexpr double kTolerance = 1e-3;

std::optional<double> number(const std::string& word) {
    double v = 0;
    // The whole word has to be consumed, so "1.5x" is refused although it begins with a number.
    // from_chars also reads "inf" and "nan", which isfinite() then turns away.
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || p != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// expectTransform() dereferences number() without testing it, so it relies on this check having
// accepted the same arguments.
std::optional<std::string> checkTransformStep(const ScenarioStep& s) {
    if (s.args[0].empty() || s.args[0][0] != '/') return "\"" + s.args[0] + "\" is not a path from a root (it starts with /)";
    const std::string& part = s.args[1];
    if (part != "position" && part != "euler" && part != "scale")
        return "\"" + part + "\" is not position, euler or scale";
    for (std::size_t i = 2; i < 5; ++i)
        if (!number(s.args[i])) return "\"" + s.args[i] + "\" is not a number";
    return std::nullopt;
}

// Angles read in [0, 360): 350 and -10 are the same turn.
double difference(double actual, double wanted, bool angle) {
    const double d = actual - wanted;
    if (!angle) return std::abs(d);
    // The shorter way round the circle counts. For 359.9995 against 0, turned is 359.9995 and the
    // result 0.0005, which is within the tolerance; 350 against -10 gives 360, then 0.
    const double turned = std::fmod(std::abs(d), 360.0);
    return std::min(turned, 360.0 - turned);
}

StepOutcome expectTransform(Engine& e, const ScenarioStep& s) {
    Object* o = e.world().findPath(s.args[0]);
    if (!o) return StepOutcome::fail("nothing at " + s.args[0] + "; the nearest existing object is " + e.world().nearestExisting(s.args[0]));
    const Transform& t = o->transform();
    const std::string& part = s.args[1];
    const glm::vec3 v = part == "position" ? t.localPosition() : part == "euler" ? t.localEuler() : t.localScale();
    // Stops at the first component that is off, but the message gives all three, so one failed run
    // shows the full value.
    for (int i = 0; i < 3; ++i)
        if (difference(v[i], *number(s.args[static_cast<std::size_t>(2 + i)]), part == "euler") > kTolerance)
            return StepOutcome::fail("the local " + part + " of " + s.args[0] + " is " + num(v.x) + " " + num(v.y) + " " + num(v.z));
    return StepOutcome::ok();
}
} // namespace

void registerTransformSteps(StepRegistry& r) {
    r.add("expect transform", {5, 5, "expect transform PATH position|euler|scale X Y Z", checkTransformStep, expectTransform});
}

} // namespace sw
