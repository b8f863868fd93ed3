/*
 * Resolves a clip's curves to live objects and components once, then reads or writes their values
 * through those targets. The same lookup serves the scene checks, which report what is missing,
 * and the binding, which logs it and leaves the curve out. A cross-fade needs bind, then capture,
 * then apply with a growing weight; playing without a blend needs no capture.
 */
#include "platform/anim/clip_binding.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/clip_events.h"
#include "platform/core/euler.h"
#include "platform/core/log.h"

namespace sw {

namespace {
std::string where(const AnimationClip& clip, int line) { return clip.file + ":" + std::to_string(line); }

// Gives null once the component is gone or about to be destroyed, so callers test the pointer on
// each use. The cast relies on the curve naming a float field.
float* fieldOf(const Ref<Component>& component, const FieldInfo* field) {
    Component* c = component.get();
    return c && !c->destroyPending() ? static_cast<float*>(field->in(*c)) : nullptr;
}

Object* curveObject(const ClipCurve& curve, Object& root) {
    return curve.path.empty() ? &root : root.findPath(curve.path);
}

Component* curveComponent(const ClipCurve& curve, const Object& o) {
    const TypeInfo* type = TypeRegistry::get().find(curve.className);
    return type ? o.getComponent(*type) : nullptr;
}

// What a curve animates: its object and, for a field, the component; or why it can't be found.
struct CurveTarget {
    Object* object = nullptr;
    Component* component = nullptr;
    // Holds the reason when the lookup fails; empty means that the curve can be bound.
    std::optional<std::string> missing;
};

// Stops at the first thing missing, the object before its component. The component stays null for
// curves that are not fields, which is how bind tells the two kinds apart.
CurveTarget findTarget(const ClipCurve& curve, Object& root) {
    CurveTarget t;
    t.object = curveObject(curve, root);
    if (!t.object) {
        t.missing = "nothing at " + curve.path;
        return t;
    }
    if (curve.property != ClipProperty::Field) return t;
    t.component = curveComponent(curve, *t.object);
    if (!t.component) t.missing = t.object->path() + " has no " + curve.className;
    return t;
}
} // namespace

std::optional<std::string> unboundCurve(const ClipCurve& curve, Object& root) { return findTarget(curve, root).missing; }

void checkClipTargets(std::vector<FieldProblem>& out, const char* field, const AnimationClip& clip, Object& root) {
    for (const ClipCurve& curve : clip.curves)
        if (const std::optional<std::string> why = unboundCurve(curve, root))
            out.push_back({field, "clip " + clip.name + " on " + root.path() + ": " + *why + " (" + where(clip, curve.line) + ")"});
}

// Keeps the addresses of the clip and its curves, not copies, so the clip must stay alive while
// the binding is used. Binding again drops the earlier targets.
void ClipBinding::bind(const AnimationClip& clip, Object& root) {
    clip_ = &clip;
    targets_.clear();
    const std::string who = "Clip " + clip.name + " on " + root.path();
    for (const ClipCurve& curve : clip.curves) {
        const CurveTarget found = findTarget(curve, root);
        if (found.missing) {
            log(who + ": " + *found.missing + " (" + where(clip, curve.line) + ")");
            continue;
        }
        Target t;
        // Skipped curves leave fewer targets than curves, so a target carries its own curve
        // instead of relying on a matching index.
        t.curve = &curve;
        t.object = Ref<Object>(found.object);
        if (found.component) {
            t.component = Ref<Component>(found.component);
            t.field = found.component->type().findField(curve.fieldName);
        }
        targets_.push_back(std::move(t));
    }
    // Events are only checked here and nothing about them is stored; the players pass the object
    // again when an event is called.
    for (const ClipEvent& event : clip.events)
        if (!hasEventReceiver(event, root))
            log(who + ": no behaviour on it has a method " + event.method +
                (event.argument ? " taking a number" : " without arguments") + " (" + where(clip, event.line) + ")");
}

void ClipBinding::capture() {
    for (Target& t : targets_) {
        Object* o = t.object.get();
        if (!o) continue;
        const Transform& x = o->transform();
        switch (t.curve->property) {
        case ClipProperty::Position: t.captured = glm::vec4(x.localPosition(), 0); break;
        case ClipProperty::Rotation: {
            const glm::quat q = x.localRotation();
            // Stored as x, y, z, w; apply has to rebuild the quaternion from the same order.
            t.captured = {q.x, q.y, q.z, q.w};
            break;
        }
        case ClipProperty::Scale: t.captured = glm::vec4(x.localScale(), 0); break;
        case ClipProperty::Active: t.captured = glm::vec4(o->activeSelf() ? 1.0f : 0.0f); break;
        case ClipProperty::Field:
            if (float* f = fieldOf(t.component, t.field)) t.captured = glm::vec4(*f);
            break;
        }
    }
}

void ClipBinding::apply(float time, float weight) const {
    // At full weight the clip's value is written as it is and the captured one plays no part.
    const bool blending = weight < 1.0f;
    for (const Target& t : targets_) {
        Object* o = t.object.get();
        if (!o || o->destroyPending()) continue;
        const glm::vec3 v = t.curve->sample(time);
        const glm::vec3 from(t.captured);
        Transform& x = o->transform();
        switch (t.curve->property) {
        // For example, a captured x of 0 and a clip x of 2 at weight 0.25 give 0.5.
        case ClipProperty::Position: x.setLocalPosition(blending ? glm::mix(from, v, weight) : v); break;
        case ClipProperty::Rotation: {
            // The curve is sampled in degrees before this conversion, so halfway from 0 to 360 is
            // 180; converting the keys first would lose the turn.
            const glm::quat q = quatFromEuler(v);
            // The constructor takes w first, unlike the stored order.
            const glm::quat captured(t.captured.w, t.captured.x, t.captured.y, t.captured.z);
            x.setLocalRotation(blending ? glm::slerp(captured, q, weight) : q);
            break;
        }
        case ClipProperty::Scale: x.setLocalScale(blending ? glm::mix(from, v, weight) : v); break;
        case ClipProperty::Active:
            // The flag is set only when it differs, so a held key does not call setActive on each
            // advance.
            if (const bool on = v.x > 0.5f; o->activeSelf() != on) o->setActive(on);
            break;
        case ClipProperty::Field:
            if (float* f = fieldOf(t.component, t.field)) {
                *f = blending ? glm::mix(from.x, v.x, weight) : v.x;
                // The value was written straight into the field's memory, so the type settles its
                // fields after each write. The component exists here because fieldOf found it.
                Component& c = *t.component.get();
                c.type().settleFields(c);
            }
            break;
        }
    }
}

} // namespace sw
