#include "flow/show_me_hand.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "flow/hint_step.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/input_devices.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace sw {

SW_REGISTER(ShowMeHand) {
    type.field("hand", &ShowMeHand::hand).optionalField("piece", &ShowMeHand::piece).field("idleSeconds", &ShowMeHand::idleSeconds).field("awayWhile", &ShowMeHand::awayWhile).field("shown", &ShowMeHand::shown);
}

namespace {
constexpr float kLoopSeconds = 2.4f;   // one showing of the move, shown again and again
constexpr float kReachSeconds = 0.5f;  // the hand's way onto the control
constexpr float kPushPixels = 90;      // how far a stick is pushed
constexpr float kPressedScale = 0.85f;
constexpr float kDragSeconds = 1.2f;   // a piece's way from its tray to its place

// The i-th child that is a step (the hand's own canvas may sit among them).
HintStep* stepAt(Object& guide, std::size_t i) {
    for (std::size_t c = 0; c < guide.childCount(); ++c)
        if (HintStep* s = guide.child(c).getComponent<HintStep>(); s && i-- == 0) return s;
    return nullptr;
}

std::string describe(const HintStep::Move& move) {
    static const char* const kGestures[] = {"Tap", "Hold", "Push", "Steer", "Drag", "Swing", "LineUp"};
    std::string words = std::string(kGestures[static_cast<int>(move.gesture)]) + " " + move.control->name;
    if (move.gesture == HintStep::Gesture::Drag) return words + " to " + (move.to ? move.to->name : "?");
    if (move.gesture != HintStep::Gesture::Push) return words;
    if (move.direction.x != 0) return words + (move.direction.x < 0 ? " left" : " right");
    return words + (move.direction.y < 0 ? " down" : " up");
}

// A control the player can't work now: hidden, or a button that is dimmed.
bool outOfUse(const Object* control) {
    if (!control || !control->activeInHierarchy()) return true;
    const Button* button = control->getComponent<Button>();
    return button && !button->interactable;
}

// The picture a piece is drawn with: its own, or that of the first child that has one.
const Image* pictureOf(const Object& piece) {
    if (const Image* own = piece.getComponent<Image>()) return own;
    for (std::size_t c = 0; c < piece.childCount(); ++c)
        if (const Image* i = piece.child(c).getComponent<Image>()) return i;
    return nullptr;
}

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
} // namespace

void ShowMeHand::onEnable() {
    for (std::size_t i = 0; HintStep* s = stepAt(object(), i); ++i) {
        std::string error;
        if (!s->resolve(error)) {
            // A level's data names something that isn't there: its tests catch it, a player never.
            note("show-me hand: " + error);
            assert(false && "a hint step names something that is not in the scene");
        }
    }
    idle_ = 0;
    pressesSeen_ = InputDevices::get().presses();
    hide();
}

void ShowMeHand::onDisable() { hide(); }

void ShowMeHand::hide() {
    shown.clear();
    if (RectTransform* h = hand.get()) h->object().setActive(false);
    carry(nullptr, {});
}

// The piece's picture under the fingertip at `at`, or none with no piece.
void ShowMeHand::carry(const Object* from, glm::vec2 at) {
    Image* copy = piece.get();
    if (!copy) return;
    const Image* original = from ? pictureOf(*from) : nullptr;
    copy->object().setActive(original != nullptr);
    if (!original) return;
    copy->sprite = original->sprite;
    copy->color = original->color;
    auto* rect = copy->object().getComponent<RectTransform>();
    const auto* source = original->object().getComponent<RectTransform>();
    if (!rect || !source) return;
    rect->setSizeDelta(source->screenRect().size());
    rect->setAnchoredPosition(at);
}

void ShowMeHand::onFrame(float dt) {
    // Progress: the hand goes, and the wait starts again on the next step.
    while (HintStep* s = stepAt(object(), step_)) {
        if (!s->done()) break;
        ++step_;
        idle_ = 0;
        hide();
    }
    HintStep* current = stepAt(object(), step_);
    if (!current) return hide();

    const std::uint64_t presses = InputDevices::get().presses();
    const bool touched = presses != pressesSeen_;
    pressesSeen_ = presses;
    // Nor does it point at a control that is not up yet (the machine's sticks during its level's
    // opening scene).
    const HintStep::Move move = current->move();
    const bool covered = std::any_of(awayWhile.begin(), awayWhile.end(), [](const Ref<Object>& o) { return o.get() && o->activeInHierarchy(); }) ||
                         outOfUse(move.control);
    if (touched || covered) {
        idle_ = 0;
        return hide();
    }

    RectTransform* h = hand.get();
    if (!h) return;
    idle_ += dt;
    if (idle_ < idleSeconds) return;
    if (!h->object().activeSelf()) {
        phase_ = 0;
        h->object().setActive(true);
    }
    phase_ = std::fmod(phase_ + dt, kLoopSeconds);
    place(move, phase_);
}

// The move, `phase` seconds into its showing: the hand comes onto the control, then presses a
// button (a tap lets go again at once, a hold keeps it down), pushes the stick and holds it, or
// presses on a piece and draws it to its place, where it rests before the showing starts again.
void ShowMeHand::place(const HintStep::Move& move, float phase) {
    RectTransform& h = *hand.get();
    auto* control = move.control ? move.control->getComponent<RectTransform>() : nullptr;
    if (!control) return;
    shown = describe(move);
    const glm::vec2 centre = control->screenCentre();
    const float onto = smooth(phase / kReachSeconds);
    glm::vec2 at = centre + glm::vec2(40, -60) * (1 - onto); // from below right, as a hand comes in
    float scale = 1;
    const float pressing = phase - kReachSeconds;
    const Object* carried = nullptr;
    switch (move.gesture) {
    case HintStep::Gesture::Tap:
        if (pressing > 0 && pressing < 0.3f) scale = kPressedScale;
        break;
    case HintStep::Gesture::Hold:
        if (pressing > 0) scale = kPressedScale;
        break;
    case HintStep::Gesture::Push:
    case HintStep::Gesture::Steer:
    case HintStep::Gesture::Swing:
    case HintStep::Gesture::LineUp:
        if (pressing > 0) at += move.direction * kPushPixels * smooth(pressing / 0.5f);
        break;
    case HintStep::Gesture::Drag:
        if (pressing > 0) {
            scale = kPressedScale;
            carried = move.control;
            if (auto* place = move.to ? move.to->getComponent<RectTransform>() : nullptr)
                at += (place->screenCentre() - centre) * smooth((pressing - 0.2f) / kDragSeconds);
        }
        break;
    }
    carry(carried, at);
    h.setAnchoredPosition(at);
    h.object().transform().setLocalScale({scale, scale, 1});
}

} // namespace sw
