/*
 * Turns the input queued since the last drain into device state, shortcut presses and UI events,
 * once a frame or whenever a scenario step asks. One batch is walked three times, so that a
 * pointer handler already sees the keys and shortcuts of the same batch. The constructor records
 * the single running system for current(), and the destructor clears it.
 */
#include "platform/ui/ui_system.h"

#include <cassert>

#include "platform/core/engine.h"
#include "platform/input/input_devices.h"
#include "platform/input/key_axis_binding.h"
#include "platform/input/touch_layout.h"
#include "platform/ui/button_shortcut.h"
#include "platform/ui/canvas.h"
#include "platform/ui/touch_placement.h"

namespace sw {

namespace {
UiSystem* running = nullptr;
} // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    assert(!running && "one UI system at a time");
    running = this;
    engine_.addSubsystem(*this);
    TouchLayout::get().setPlacer(placeTouchControl);
}

UiSystem::~UiSystem() {
    TouchLayout::get().setPlacer(nullptr);
    engine_.removeSubsystem(*this);
    running = nullptr;
}

UiSystem* UiSystem::current() { return running; }

void UiSystem::readInput(Engine& engine) {
    // Done here and not in drainInput, so a scenario step's extra drain adds to the presses
    // recorded so far and wipes none.
    InputDevices::get().forgetPresses();
    script_.advance(engine.time().unscaledNow());
    drainInput();
    // Laid out even without input, so that the frame's hooks find the elements in place.
    layoutCanvases();
    ActivityIndicator& indicator = ActivityIndicator::get();
    if (indicatorSource_) {
        if (auto style = indicatorSource_()) indicator.show(*style);
        else indicator.hide();
    }
    indicator.advance(engine.time().unscaledDelta());
}

void UiSystem::drainInput() {
    // The queue is emptied before a handler runs: an event queued by a handler waits for the next
    // drain.
    const std::vector<InputEvent> events = InputQueue::get().takeAll();
    InputDevices& devices = InputDevices::get();
    // Keys and controllers first, so that the axes are up to date when the UI handlers run.
    for (const InputEvent& e : events)
        if (!std::holds_alternative<PointerInput>(e)) devices.apply(e);
    KeyAxisBinding::updateAll(devices);
    for (const InputEvent& e : events)
        if (!std::holds_alternative<PointerInput>(e)) ButtonShortcut::pressAll(e);
    for (const InputEvent& e : events) {
        if (auto* p = std::get_if<PointerInput>(&e)) {
            devices.apply(e);
            events_.handle(*p);
        }
    }
}

} // namespace sw
