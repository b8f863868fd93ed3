/*
 * Registers scenario steps that play device input into the UI, set the screen size and check the
 * text of a label. Each entry gives its smallest and largest argument count, a usage line, a check
 * of the words and the function that runs it. The run functions use parsed words without testing
 * them again, so they rely on the check having passed. Pointer steps share the one mouse pointer
 * and look at its state before they act; input steps push events on the input queue and drain it
 * before they return.
 */
#include "platform/ui/ui_steps.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "platform/core/engine.h"
#include "platform/core/translation.h"
#include "platform/input/input_devices.h"
#include "platform/input/input_names.h"
#include "platform/input/input_text.h"
#include "platform/input/screen.h"
#include "platform/runner/scenario.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace sw {

namespace {
// Used when a drag has no "over S" part.
constexpr double kDefaultDragSeconds = 0.3;

std::optional<double> number(const std::string& word) {
    double v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word has to be used up: "12px" parses as 12 but stops at the p, so it is refused.
    // from_chars also accepts "inf" and "nan", which the last test turns away.
    if (ec != std::errc() || p != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Returns the complaint, or nothing when the path is well formed, as the step checks below expect.
// Whether an object stands at the path is found out only when the step runs.
std::optional<std::string> checkPath(const std::string& path) {
    if (path.empty() || path[0] != '/') return "\"" + path + "\" is not a path from a root (it starts with /)";
    return std::nullopt;
}

// `what` carries its own article, as in "a screen x in pixels", since it ends the sentence.
std::optional<std::string> checkNumber(const std::string& word, const char* what) {
    if (number(word)) return std::nullopt;
    return "\"" + word + "\" is not " + std::string(what);
}

// Where a step presses: the centre of an active UI element.
struct Target {
    // Empty when the element cannot be used; `error` then says why.
    std::optional<glm::vec2> point;
    std::string error;
};

// A press needs an active element to take it, but the end of a drag is only a place, so the drag
// step passes false for its target and may end on an inactive one.
Target elementCentre(Engine& e, const std::string& path, bool mustBeActive) {
    Object* o = e.world().findPath(path);
    if (!o) return {std::nullopt, "nothing at " + path + "; the nearest existing object is " + e.world().nearestExisting(path)};
    RectTransform* rect = o->getComponent<RectTransform>();
    if (!rect) return {std::nullopt, path + " is not a UI element (it has no RectTransform)"};
    if (mustBeActive && !o->activeInHierarchy()) return {std::nullopt, path + " is inactive; nothing there takes the pointer"};
    // The layout runs before the centre is read, so that changes made since the last one count in
    // the point.
    layoutCanvases();
    return {rect->screenCentre(), ""};
}

// The scripted pointer is the mouse: one press at a time.
std::optional<std::string> pointerBusy(UiSystem& ui) {
    // Tested first because a running drag also holds the pointer down, and the message below would
    // then wrongly blame a missing release.
    if (ui.script().busy()) return "a drag step is still moving the pointer";
    if (ui.events().pressed(kMousePointer)) return "the pointer is still pressed (a release step is missing)";
    return std::nullopt;
}

// Adapts a function that needs the UI system to the registry's signature. The system is looked up
// at each run rather than at registration, and `run` is captured by value because the returned
// function outlives this call.
template <class Run>
std::function<StepOutcome(Engine&, const ScenarioStep&)> withUi(Run run) {
    return [run](Engine& e, const ScenarioStep& s) {
        UiSystem* ui = UiSystem::current();
        if (!ui) return StepOutcome::fail("this run has no UI system");
        return run(e, *ui, s);
    };
}

// Drains after each single event, so in a click the Down has gone through before the Up is queued.
void push(UiSystem& ui, PointerPhase phase, glm::vec2 at) {
    InputQueue::get().push(PointerInput{kMousePointer, phase, at});
    ui.drainInput();
}

// drag PATH to PATH2 [over S] | drag PATH to X Y [over S]
struct DragForm {
    bool toPoint = false;
    // 0 can stand for absent because word 0 is always the path dragged from; "over" is only ever
    // at 3 or 4.
    std::size_t overAt = 0;   // index of "over", 0 when absent
};

// `error` is written only when nothing is returned. The word count is settled here, so callers may
// index the target and the duration without further tests.
std::optional<DragForm> dragForm(const ScenarioStep& s, std::string& error) {
    const auto& a = s.args;
    if (a.size() < 3 || a[1] != "to") {
        error = "a drag reads \"drag PATH to PATH2 [over S]\" or \"drag PATH to X Y [over S]\"";
        return std::nullopt;
    }
    DragForm f;
    // A leading / marks a path, anything else the x of a point. For "drag /A to 100 200 over 2"
    // the arguments number six: toPoint is true, afterTarget is 4, and overAt becomes 4 with the
    // duration at 5.
    f.toPoint = a[2].empty() || a[2][0] != '/';
    const std::size_t afterTarget = f.toPoint ? 4 : 3;
    // Either nothing follows the target or exactly two words do, so "drag /A to /B over", with
    // four arguments, is refused here.
    if (a.size() != afterTarget && a.size() != afterTarget + 2) {
        error = "a drag reads \"drag PATH to PATH2 [over S]\" or \"drag PATH to X Y [over S]\"";
        return std::nullopt;
    }
    if (a.size() == afterTarget + 2) {
        if (a[afterTarget] != "over") {
            error = "\"" + a[afterTarget] + "\" where \"over S\" was expected";
            return std::nullopt;
        }
        f.overAt = afterTarget;
    }
    return f;
}
} // namespace

void registerUiSteps(StepRegistry& r) {
    // A batch of device events as one frame's input stage took them (a recording's), delivered
    // together again: keys and controllers before pointers, as the input stage does.
    r.add("input", {1, std::numeric_limits<std::size_t>::max(), "input EVENT ...",
                    [](const ScenarioStep& s) -> std::optional<std::string> {
                        std::string error;
                        // Parsed only for the verdict; the run function parses the same words
                        // again to get the events.
                        if (!parseEvents(s.args, error)) return error;
                        return std::nullopt;
                    },
                    withUi([](Engine&, UiSystem& ui, const ScenarioStep& s) {
                        std::string error;
                        const std::optional<std::vector<InputEvent>> events = parseEvents(s.args, error);
                        // The events are all queued before the one drain, which keeps them
                        // together as a batch.
                        for (const InputEvent& e : *events) InputQueue::get().push(e);
                        ui.drainInput();
                        return StepOutcome::ok();
                    })});
    // The screen's size in pixels: `screen` the one the run starts with (before the first scene, so
    // that the scene comes up laid out for it), `resize` a change of it later on.
    for (const char* kind : {"screen", "resize"}) {
        StepRegistry::Definition size{2, 2, std::string(kind) + " W H",
                                      [](const ScenarioStep& s) -> std::optional<std::string> {
                                          for (const std::string& word : s.args) {
                                              auto n = number(word);
                                              // Whole numbers from 1 to 16384 pass, so the casts
                                              // to int below lose nothing: "0" fails the lower
                                              // bound and "1280.5" the floor test.
                                              if (!n || *n < 1 || *n > 16384 || *n != std::floor(*n))
                                                  return "\"" + word + "\" is not a screen size in pixels";
                                          }
                                          return std::nullopt;
                                      },
                                      [](Engine&, const ScenarioStep& s) {
                                          // Not wrapped in withUi, so the size can be set in a run
                                          // that has no UI system.
                                          Screen::get().resize(static_cast<int>(*number(s.args[0])),
                                                               static_cast<int>(*number(s.args[1])));
                                          return StepOutcome::ok();
                                      }};
        // `kind` is a plain character pointer; the string_view makes this compare the letters, not
        // the addresses.
        size.beforeFirstScene = std::string_view(kind) == "screen";
        r.add(kind, std::move(size));
    }
    // The words a label shows, in the language the game speaks: the English of its scene file only
    // when the game speaks English.
    r.add("expect text", {2, 2, "expect text PATH \"TEXT\"", [](const ScenarioStep& s) { return checkPath(s.args[0]); },
                          [](Engine& e, const ScenarioStep& s) {
                              Object* o = e.world().findPath(s.args[0]);
                              // A missing object and an object without a Text end in the same
                              // failure message.
                              const Text* text = o ? o->getComponent<Text>() : nullptr;
                              if (!text) return StepOutcome::fail("there is no text at " + s.args[0]);
                              const std::string_view shown = tr(text->text);
                              if (shown == s.args[1]) return StepOutcome::ok();
                              return StepOutcome::fail(s.args[0] + " shows \"" + std::string(shown) + "\"");
                          }});
    r.add("click", {1, 1, "click PATH", [](const ScenarioStep& s) { return checkPath(s.args[0]); },
                    withUi([](Engine& e, UiSystem& ui, const ScenarioStep& s) {
                        if (auto busy = pointerBusy(ui)) return StepOutcome::fail(*busy);
                        Target t = elementCentre(e, s.args[0], true);
                        if (!t.point) return StepOutcome::fail(t.error);
                        // The centre is taken once, before the press, so the Up lands on the same
                        // point even when the Down moves or hides the element.
                        push(ui, PointerPhase::Down, *t.point);
                        push(ui, PointerPhase::Up, *t.point);
                        return StepOutcome::ok();
                    })});
    r.add("press", {1, 1, "press PATH", [](const ScenarioStep& s) { return checkPath(s.args[0]); },
                    withUi([](Engine& e, UiSystem& ui, const ScenarioStep& s) {
                        if (auto busy = pointerBusy(ui)) return StepOutcome::fail(*busy);
                        Target t = elementCentre(e, s.args[0], true);
                        if (!t.point) return StepOutcome::fail(t.error);
                        // Leaves the pointer pressed. Until a release step or a pointer step with
                        // "up" ends it, click, press and drag fail in pointerBusy.
                        push(ui, PointerPhase::Down, *t.point);
                        return StepOutcome::ok();
                    })});
    r.add("release", {0, 0, "release", nullptr, withUi([](Engine&, UiSystem& ui, const ScenarioStep&) {
                          // The drag queues its own Up when it ends, so one sent from here would
                          // come on top of it.
                          if (ui.script().busy()) return StepOutcome::fail("a drag step is still moving the pointer");
                          if (!ui.events().pressed(kMousePointer)) return StepOutcome::fail("the pointer is not pressed");
                          // Lets go where the pointer last was, or at the origin when no position
                          // is known for it.
                          push(ui, PointerPhase::Up, InputDevices::get().pointerPosition(kMousePointer).value_or(glm::vec2(0.0f)));
                          return StepOutcome::ok();
                      })});
    r.add("pointer",
          {3, 3, "pointer X Y down|move|up",
           [](const ScenarioStep& s) -> std::optional<std::string> {
               if (auto bad = checkNumber(s.args[0], "a screen x in pixels")) return bad;
               if (auto bad = checkNumber(s.args[1], "a screen y in pixels")) return bad;
               if (s.args[2] != "down" && s.args[2] != "move" && s.args[2] != "up")
                   return "\"" + s.args[2] + "\" is none of down, move, up";
               return std::nullopt;
           },
           withUi([](Engine&, UiSystem& ui, const ScenarioStep& s) {
               if (ui.script().busy()) return StepOutcome::fail("a drag step is still moving the pointer");
               const glm::vec2 at(static_cast<float>(*number(s.args[0])), static_cast<float>(*number(s.args[1])));
               // Down needs a free pointer and up a pressed one, while a move is taken in either
               // state: a hover or part of a drag made by hand.
               const bool pressed = ui.events().pressed(kMousePointer);
               if (s.args[2] == "down" && pressed) return StepOutcome::fail("the pointer is already pressed");
               if (s.args[2] == "up" && !pressed) return StepOutcome::fail("the pointer is not pressed");
               const PointerPhase phase = s.args[2] == "down" ? PointerPhase::Down
                                          : s.args[2] == "up" ? PointerPhase::Up
                                                              : PointerPhase::Move;
               push(ui, phase, at);
               return StepOutcome::ok();
           })});
    r.add("drag",
          {3, 6, "drag PATH to PATH2|X Y [over S]",
           [](const ScenarioStep& s) -> std::optional<std::string> {
               if (auto bad = checkPath(s.args[0])) return bad;
               std::string error;
               // Must come before the reads of words 2 and 3 and of the duration, since the
               // registry's range of 3 to 6 arguments alone does not say which of them exist.
               auto form = dragForm(s, error);
               if (!form) return error;
               if (form->toPoint) {
                   if (auto bad = checkNumber(s.args[2], "a screen x in pixels")) return bad;
                   if (auto bad = checkNumber(s.args[3], "a screen y in pixels")) return bad;
               }
               if (form->overAt) {
                   auto seconds = number(s.args[form->overAt + 1]);
                   // 0 is allowed: startDrag then queues the press, the move and the release
                   // together.
                   if (!seconds || *seconds < 0) return "\"" + s.args[form->overAt + 1] + "\" is not a duration in seconds";
               }
               return std::nullopt;
           },
           withUi([](Engine& e, UiSystem& ui, const ScenarioStep& s) {
               if (auto busy = pointerBusy(ui)) return StepOutcome::fail(*busy);
               std::string error;
               const DragForm form = *dragForm(s, error);
               Target from = elementCentre(e, s.args[0], true);
               if (!from.point) return StepOutcome::fail(from.error);
               glm::vec2 to;
               if (form.toPoint) {
                   to = {static_cast<float>(*number(s.args[2])), static_cast<float>(*number(s.args[3]))};
               } else {
                   Target t = elementCentre(e, s.args[2], false);
                   if (!t.point) return StepOutcome::fail(t.error);
                   to = *t.point;
               }
               const double seconds = form.overAt ? *number(s.args[form.overAt + 1]) : kDefaultDragSeconds;
               // The step returns once the press is delivered, while the drag goes on through
               // ScriptedPointer::advance in later frames; busy() stays true until its release is
               // queued. The start time is unscaled because advance measures progress on that
               // clock.
               ui.script().startDrag(*from.point, to, seconds, e.time().unscaledNow());
               ui.drainInput();
               return StepOutcome::ok();
           })});
    r.add("key",
          {2, 2, "key NAME down|up",
           [](const ScenarioStep& s) -> std::optional<std::string> {
               std::string error;
               if (s.args[0].empty()) return std::string("a key step names a key");
               if (!KeyName::parse(s.args[0], error)) return error;
               if (s.args[1] != "down" && s.args[1] != "up") return "\"" + s.args[1] + "\" is neither down nor up";
               return std::nullopt;
           },
           withUi([](Engine&, UiSystem& ui, const ScenarioStep& s) {
               std::string error;
               // The name was parsed by the check, so the result is used directly. Key steps do
               // not ask whether the pointer is busy, so a key can go down or up in the middle of
               // a drag.
               InputQueue::get().push(KeyInput{KeyName::parse(s.args[0], error)->code, s.args[1] == "down"});
               ui.drainInput();
               return StepOutcome::ok();
           })});
}

} // namespace sw
