/*
 * Turns a step's stored paths into object references, tells whether its goal is met, and works out
 * which control the hand should be showing now. resolve() has to run first: it empties and refills
 * found_, from which done() and move() take their objects. move() works like a feedback loop,
 * reading present angles and positions on each call. Steer, Swing and LineUp therefore come out as
 * plain Push or Hold moves, one at a time.
 */
#include "flow/hint_step.h"

#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/euler.h"
#include "platform/core/log.h"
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
        .field("doneJoint", &HintStep::doneJoint)
        .enumField("doneAxis", &HintStep::doneAxis, {"X", "Y", "Z"})
        .field("doneMin", &HintStep::doneMin)
        .field("doneMax", &HintStep::doneMax)
        .field("doneNear", &HintStep::doneNear)
        .field("doneNearTo", &HintStep::doneNearTo)
        .field("doneWithin", &HintStep::doneWithin)
        .enumField("gesture", &HintStep::gesture, {"Tap", "Hold", "Push", "Steer", "Drag", "Swing", "LineUp"})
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
        .field("reachSign", &HintStep::reachSign)
        .field("joint", &HintStep::joint)
        .enumField("jointAxis", &HintStep::jointAxis, {"X", "Y", "Z"})
        .field("jointFrom", &HintStep::jointFrom)
        .field("jointTo", &HintStep::jointTo)
        .field("lineUp", &HintStep::lineUp)
        .field("lineUpDirection", &HintStep::lineUpDirection);
}

namespace {
// Folding lets a range straddle zero: a joint stored at 350 degrees reads as -10 and so lies
// between -20 and 20.
float angleOf(const Object& joint, HintStep::Axis axis) {
    const glm::vec3 e = joint.transform().localEuler();
    return foldAngle(axis == HintStep::Axis::X ? e.x : axis == HintStep::Axis::Y ? e.y : e.z);
}
} // namespace

// Stops at the first problem and leaves its text in `error`. An optional path left empty is no
// problem and gives an empty reference; a path that is set but finds nothing is one.
bool HintStep::resolve(std::string& error) {
    World& world = *object().world();
    const auto find = [&](const std::string& path, Ref<Object>& ref) {
        ref = path.empty() ? nullptr : world.findPath(path);
        if (path.empty() || ref.get()) return true;
        error = object().path() + ": HintStep: nothing at " + path;
        return false;
    };
    // A path the step cannot do without.
    const auto need = [&](const char* field, const std::string& path, Ref<Object>& ref) {
        if (!path.empty()) return find(path, ref);
        error = object().path() + ": HintStep: " + field + " is not set";
        return false;
    };
    // Two ends of a range of angles, `low` the one below; reversed or left at their defaults, a
    // swing would turn back at once and a line-up never find its range.
    const auto below = [&](const char* lowField, float low, const char* highField, float high) {
        if (low < high) return true;
        error = object().path() + ": HintStep: " + lowField + " " + num(low) + " is not below " + highField + " " + num(high);
        return false;
    };
    // Runs after the goal's own checks, whichever kind of goal the step has. Only Swing and LineUp
    // have paths they must set; for the other gestures an empty path passes here, and move() has
    // to cope with the empty reference.
    const auto findMove = [&] {
        if ((gesture == Gesture::Swing || gesture == Gesture::LineUp) &&
            (!need("joint", joint, found_.joint) || !below("jointFrom", jointFrom, "jointTo", jointTo)))
            return false;
        if (gesture == Gesture::LineUp && !need("lineUp", lineUp, found_.lineUp)) return false;
        return find(control, found_.control) && find(mover, found_.mover) && find(hook, found_.hook) &&
               find(target, found_.target) && find(pivot, found_.pivot) && find(lower, found_.lower) && find(raise, found_.raise);
    };
    found_ = {};
    swingingBack_ = false;
    // One kind of goal is chosen, in this order: joint, nearness, shown object, class field. A
    // step with `doneClass` set ignores `doneShown`. Since found_ was just cleared, the references
    // of the other kinds stay empty, which is how done() tells which kind applies.
    if (!doneJoint.empty()) return find(doneJoint, found_.doneJoint) && below("doneMin", doneMin, "doneMax", doneMax) && findMove();
    if (!doneNear.empty()) return find(doneNear, found_.near) && need("doneNearTo", doneNearTo, found_.nearTo) && findMove();
    if (doneClass.empty() && !doneShown.empty()) return find(doneShown, found_.shown) && findMove();
    found_.doneType = TypeRegistry::get().find(doneClass);
    if (!found_.doneType) {
        error = object().path() + ": HintStep: there is no class " + doneClass;
        return false;
    }
    return find(doneObject, found_.done) && findMove();
}

// Reads the present state and remembers nothing, so a joint that leaves its range again makes the
// step not done again.
bool HintStep::done() const {
    if (Object* o = found_.shown.get()) return o->activeInHierarchy();
    if (Object* j = found_.doneJoint.get()) {
        const float a = angleOf(*j, doneAxis);
        return a >= doneMin && a <= doneMax;
    }
    if (Object* o = found_.near.get()) {
        const Object* to = found_.nearTo.get();
        // The distance is measured in all three dimensions, so a difference in height counts too.
        return to && glm::distance(o->transform().position(), to->transform().position()) <= doneWithin;
    }
    // resolve() named the class once, or reported that there is none.
    const TypeInfo* type = found_.doneType;
    // Goals of the other kinds leave the type null, as does a step not yet resolved.
    if (!type) return false;
    if (Object* o = found_.done.get()) {
        Component* c = o->getComponent(*type);
        const FieldInfo* f = c ? c->type().findField(doneField) : nullptr;
        // A missing component or field counts as not done.
        return f && fieldMatchesAt(*f, f->in(*c), doneValue);
    }
    const ClassField* classWide = type->findClassField(doneField);
    return classWide && fieldMatchesAt(classWide->info, classWide->at, doneValue);
}

// Not const, because a swing has to remember which way it is going between calls.
HintStep::Move HintStep::move() {
    Object* stick = found_.control.get();
    if (gesture == Gesture::Drag) return {gesture, stick, {}, found_.target.get()};
    if (gesture == Gesture::Swing) {
        // Turned as far as it goes one way, the move turns back.
        if (const Object* j = found_.joint.get()) {
            const float a = angleOf(*j, jointAxis);
            // Between the two ends the flag keeps its value. With a range of -30 to 40, the push
            // goes one way up to 40, is still reversed at 10 on the way back, and turns again at
            // -30.
            if (a >= jointTo) swingingBack_ = true;
            else if (a <= jointFrom) swingingBack_ = false;
        }
        return {Gesture::Push, stick, glm::vec2(direction) * (swingingBack_ ? -1.0f : 1.0f)};
    }
    if (gesture == Gesture::LineUp) {
        const Object* j = found_.joint.get();
        // Without a joint the angle counts as `jointFrom`, which is in range, so the move goes
        // straight to the `control` stick.
        const float a = j ? angleOf(*j, jointAxis) : jointFrom;
        if (a < jointFrom) return {Gesture::Push, found_.lineUp.get(), glm::vec2(lineUpDirection)};
        if (a > jointTo) return {Gesture::Push, found_.lineUp.get(), -glm::vec2(lineUpDirection)};
        return {Gesture::Push, stick, glm::vec2(direction)};
    }
    if (gesture != Gesture::Steer) return {gesture, stick, glm::vec2(direction)};
    Object* under = found_.mover.get();
    Object* hook = found_.hook.get() ? found_.hook.get() : under;
    Object* goal = found_.target.get();
    Object* mast = found_.pivot.get();
    // A zero direction stands for no push when the turn cannot be worked out.
    if (!under || !goal || !mast) return {Gesture::Push, stick, glm::vec2(0)};
    // Measured from the mast, the ground positions give both the angle to turn and the radius to
    // run the trolley to.
    const glm::vec3 centre = mast->transform().position();
    const glm::vec3 at = under->transform().position() - centre;
    const glm::vec3 to = goal->transform().position() - centre;
    const glm::vec2 from2{at.x, at.z}, to2{to.x, to.z};
    const float goalRadius = glm::length(to2);
    // The turn about y that brings the hook round to the target, in radians (left-handed, y up:
    // a positive turn takes +z towards +x).
    const float turn = maths::atan2(from2.y * to2.x - from2.x * to2.y, glm::dot(from2, to2));
    // Angle times radius is the arc left in metres, so `reach` means the same for turning as for
    // the trolley. At a radius of 10, a turn of 0.05 leaves 0.5 metres.
    const bool roundEnough = std::abs(turn) * goalRadius < reach;
    const float out = goalRadius - glm::length(from2);
    const bool reachEnough = std::abs(out) < reach;
    // Tested before the carrying height: otherwise a hook being lowered over the target would be
    // sent up again on dropping below `carryHeight`.
    if (roundEnough && reachEnough) return {Gesture::Hold, found_.lower.get(), {}};
    if (carryHeight > 0 && hook->transform().position().y < carryHeight) return {Gesture::Hold, found_.raise.get(), {}};
    // Turning comes before the trolley, so the stick is pushed along one axis at a time.
    if (!roundEnough) return {Gesture::Push, stick, {turn > 0 ? turnSign : -turnSign, 0}};
    return {Gesture::Push, stick, {0, out > 0 ? reachSign : -reachSign}};
}

} // namespace sw
