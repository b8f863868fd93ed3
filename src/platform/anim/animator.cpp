/*
 * Runs a controller as a state machine over one object's children. An advance moves the clip's
 * clock, writes the pose, calls the events passed and then takes at most one transition. Setting a
 * parameter only changes a stored flag, which the next transition check reads. Whatever needs the
 * controller calls ready() first, since that builds the flags, the bindings and the current state.
 */
#include "platform/anim/animator.h"

#include <algorithm>

#include "platform/anim/clip_events.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(Animator) {
    type.field("controller", &Animator::controller).check([](const Animator& a, std::vector<FieldProblem>& out) {
        if (!a.controller) return;
        // States are checked here even if play never reaches them, whereas a binding logs a
        // missing target only when its state is first entered.
        for (const ControllerState& state : a.controller.controller->states)
            if (state.clip) checkClipTargets(out, "controller", *state.clip, a.object());
    });
}

bool Animator::ready() {
    if (playing_ == controller.controller) return playing_ != nullptr;
    playing_ = controller.controller;
    // Cleared before the resize below, or old bindings would survive it and still point at the
    // previous controller's clips.
    bindings_.clear();
    blendDuration_ = 0;
    if (!playing_) return false;
    values_ = playing_->initialValues;
    bindings_.resize(playing_->states.size());
    enter(playing_->defaultState, 0);
    return true;
}

std::optional<std::size_t> Animator::parameter(std::string_view name) {
    const std::optional<std::size_t> p = ready() ? playing_->parameterIndex(name) : std::nullopt;
    if (!p)
        log("Animator on " + object().path() + ": no parameter " + std::string(name) +
            (playing_ ? " in " + playing_->name : std::string(" (it has no controller)")));
    return p;
}

void Animator::setBool(std::string_view name, bool value) {
    if (const std::optional<std::size_t> p = parameter(name)) values_[*p] = value;
}

bool Animator::getBool(std::string_view name) {
    const std::optional<std::size_t> p = parameter(name);
    return p && values_[*p];
}

std::string_view Animator::stateName() { return ready() ? std::string_view(playing_->states[state_].name) : ""; }

void Animator::enter(std::size_t state, float blend) {
    state_ = state;
    clock_ = {};
    const ControllerState& s = playing_->states[state];
    if (s.clip && !bindings_[state].boundTo(*s.clip)) bindings_[state].bind(*s.clip, object());
    blendDuration_ = blend;
    blendElapsed_ = 0;
    // Capturing reads through the bound targets, so it follows the bind, and it must come before
    // the new clip's first pose overwrites the values.
    if (blend > 0) bindings_[state].capture();
}

void Animator::applyPose() {
    const ControllerState& s = playing_->states[state_];
    if (!s.clip) return;
    // With a blend of 0.25 s and 0.1 s elapsed the weight is 0.4. Without a blend it is 1, which
    // also avoids dividing by zero.
    const float weight = blendDuration_ > 0 ? std::min(1.0f, blendElapsed_ / blendDuration_) : 1.0f;
    bindings_[state_].apply(clock_.time, weight);
}

bool Animator::takeTransition() {
    for (const ControllerTransition& t : playing_->transitions) {
        // An any-state transition does not apply in its own target state; otherwise it would
        // restart that state on each advance while its conditions hold.
        const bool fromHere = t.from == state_ || (t.from == ControllerTransition::kAnyState && t.to != state_);
        if (!fromHere || (t.atEnd && !clock_.reachedEnd)) continue;
        // An empty condition list holds, so such a transition is taken at once, or at the clip's
        // end with atEnd.
        const bool holds = std::all_of(t.when.begin(), t.when.end(),
                                       [&](const TransitionCondition& c) { return values_[c.parameter] == c.value; });
        if (!holds) continue;
        enter(t.to, t.blend);
        return true;
    }
    return false;
}

void Animator::advance(float dt) {
    if (!ready()) return;
    const std::shared_ptr<const AnimatorController> playing = playing_;   // kept while events run
    const ControllerState& s = playing->states[state_];
    passed_.clear();
    // A state without a clip counts as ended straight away, so that its atEnd transitions can
    // leave it.
    if (s.clip) clock_.advance(*s.clip, s.loop, dt, passed_);
    else clock_.reachedEnd = true;
    blendElapsed_ += dt;
    applyPose();

    // Events may set parameters, disable this animator or give it another controller.
    for (std::size_t i = 0; i < passed_.size(); ++i) {
        callClipEvent(*passed_[i], object());
        if (!isActiveAndEnabled() || playing_ != playing) return;
    }
    // A transition taken now shows the new state's first pose in this frame already.
    if (takeTransition()) applyPose();
}

} // namespace sw
