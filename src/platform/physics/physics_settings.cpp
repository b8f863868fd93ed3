/*
 * Applies a scene's gravity and ignored layer pairs to the running physics world on enable and
 * puts the defaults back on disable, with parsePair() serving both the field check and the
 * enabling code.
 */
#include "platform/physics/physics_settings.h"

#include <sstream>

#include "platform/physics/physics_world.h"
#include "platform/physics/value_checks.h"

namespace sw {

SW_REGISTER(PhysicsSettings) {
    type.field("gravity", &PhysicsSettings::gravity)
        .field("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs)
        .check([](const PhysicsSettings& s, std::vector<FieldProblem>& out) {
            for (const std::string& pair : s.ignoredLayerPairs)
                if (!PhysicsSettings::parsePair(pair))
                    out.push_back({"ignoredLayerPairs", "expected two layer numbers from 0 to 31, as \"8 9\", found \"" + pair + "\""});
        });
}

std::optional<std::pair<int, int>> PhysicsSettings::parsePair(const std::string& text) {
    std::istringstream in(text);
    int a = -1, b = -1;
    std::string rest;
    // Reading a further word must fail, so "8 9" passes while "8", "8 9 10" and "8 9x" are
    // refused.
    if (!(in >> a >> b) || (in >> rest)) return std::nullopt;
    if (a < 0 || a >= layers::kCount || b < 0 || b >= layers::kCount) return std::nullopt;
    return std::make_pair(a, b);
}

void PhysicsSettings::onEnable() {
    PhysicsWorld* w = PhysicsWorld::current();
    if (!w) return;
    // Starting from a clean matrix keeps pairs from earlier settings from lingering.
    // layersChanged() has to follow the edits, and malformed pairs are skipped.
    w->layers().reset();
    for (const std::string& pair : ignoredLayerPairs)
        if (auto p = parsePair(pair)) w->layers().setMeets(p->first, p->second, false);
    w->layersChanged();
    w->setGravity(gravity);
}

void PhysicsSettings::onDisable() {
    PhysicsWorld* w = PhysicsWorld::current();
    if (!w) return;
    w->layers().reset();
    w->layersChanged();
    w->setGravity({0.0f, -9.81f, 0.0f});
}

} // namespace sw
