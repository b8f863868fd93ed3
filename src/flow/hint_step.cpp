#include "flow/hint_step.h"

#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/core/portable_maths.h"
#include "platform/core/world.h"
#include "platform/reflect/field_text.h"

namespace sw {

SW_REGISTER(HintStep) {
    type.field("doneShown", &HintStep::doneShown)
        .field("doneObject", &HintStep::doneObject)
        .field("doneClass", &HintStep::doneClass)
        .field("doneField", &HintStep::doneField)
        .field("doneValue", &HintStep::doneValue)
        .enumField("gesture", &HintStep::gesture, {"Tap", "Hold", "Push", "Steer", "Drag"})
        .field("control", &HintStep::control)
        .field("direction", &HintStep::direction)
        .field("mover", &HintStep::mover)
        .field("hook", &HintStep::hook)
        .field("target", &HintStep::target)
        .field("pivot", &HintStep::pivot)
        .field("lower", &HintStep::lower)
        .field("raise", &HintStep::raise)
        .field("carryHeight", &HintStep::carryHeight)
        .field("reach", &HintStep::reach)
        .field("turnSign", &HintStep::turnSign)
        .field("reachSign", &HintStep::reachSign);
}

bool HintStep::resolve(std::string& error) {
    World& world = *object().world();
    const auto find = [&](const std::string& path, Ref<Object>& ref) {
        ref = path.empty() ? nullptr : world.findPath(path);
        if (path.empty() || ref.get()) return true;
        error = object().path() + ": HintStep: nothing at " + path;
        return false;
    };
    const auto findMove = [&] {
        return find(control, found_.control) && find(mover, found_.mover) && find(hook, found_.hook) &&
               find(target, found_.target) && find(pivot, found_.pivot) && find(lower, found_.lower) && find(raise, found_.raise);
    };
    if (doneClass.empty() && !doneShown.empty()) return find(doneShown, found_.shown) && findMove();
    found_.doneType = TypeRegistry::get().find(doneClass);
    if (!found_.doneType) {
        error = object().path() + ": HintStep: there is no class " + doneClass;
        return false;
    }
    return find(doneObject, found_.done) && findMove();
}

bool HintStep::done() const {
    if (Object* o = found_.shown.get()) return o->activeInHierarchy();
    // resolve() named the class once, or reported that there is none.
    const TypeInfo* type = found_.doneType;
    if (!type) return false;
    if (Object* o = found_.done.get()) {
        Component* c = o->getComponent(*type);
        const FieldInfo* f = c ? c->type().findField(doneField) : nullptr;
        return f && fieldMatchesAt(*f, f->in(*c), doneValue);
    }
    const ClassField* classWide = type->findClassField(doneField);
    return classWide && fieldMatchesAt(classWide->info, classWide->at, doneValue);
}

HintStep::Move HintStep::move() const {
    Object* stick = found_.control.get();
    if (gesture == Gesture::Drag) return {gesture, stick, {}, found_.target.get()};
    if (gesture != Gesture::Steer) return {gesture, stick, glm::vec2(direction)};
    Object* under = found_.mover.get();
    Object* hook = found_.hook.get() ? found_.hook.get() : under;
    Object* goal = found_.target.get();
    Object* mast = found_.pivot.get();
    if (!under || !goal || !mast) return {Gesture::Push, stick, glm::vec2(0)};
    const glm::vec3 centre = mast->transform().position();
    const glm::vec3 at = under->transform().position() - centre;
    const glm::vec3 to = goal->transform().position() - centre;
    const glm::vec2 from2{at.x, at.z}, to2{to.x, to.z};
    const float goalRadius = glm::length(to2);
    // The turn about y that brings the hook round to the target, in radians (left-handed, y up:
    // a positive turn takes +z towards +x).
    const float turn = maths::atan2(from2.y * to2.x - from2.x * to2.y, glm::dot(from2, to2));
    const bool roundEnough = std::abs(turn) * goalRadius < reach;
    const float out = goalRadius - glm::length(from2);
    const bool reachEnough = std::abs(out) < reach;
    if (roundEnough && reachEnough) return {Gesture::Hold, found_.lower.get(), {}};
    if (carryHeight > 0 && hook->transform().position().y < carryHeight) return {Gesture::Hold, found_.raise.get(), {}};
    if (!roundEnough) return {Gesture::Push, stick, {turn > 0 ? turnSign : -turnSign, 0}};
    return {Gesture::Push, stick, {0, out > 0 ? reachSign : -reachSign}};
}

} // namespace sw
