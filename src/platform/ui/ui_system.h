#pragma once
// The UI and input facility in the frame's input stage. Each frame it applies the queued device
// events (from the window's SDL feeder, or from scenario steps headless), updates the virtual axes
// of the key bindings, presses the buttons whose shortcut keys went down, then delivers the
// pointer events to the UI, where touch controls set their axes; it lays out the canvases and
// turns the activity indicator.
//
// One UI system runs at a time, made after its engine and gone before it:
//     sw::Engine engine;
//     sw::UiSystem ui(engine);
#include <functional>
#include <optional>

#include "platform/core/subsystem.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_pointer.h"

namespace sw {

class UiSystem : public Subsystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The running one, or nullptr.
    static UiSystem* current();

    void readInput(Engine& engine) override;
    // Applies what is queued now, as the input stage does (scenario steps deliver at once).
    void drainInput();

    EventSystem& events() { return events_; }
    ScriptedPointer& script() { return script_; }

    // Where the activity indicator's state comes from (the application service): read every
    // frame, nothing means hidden.
    using IndicatorSource = std::function<std::optional<ActivityIndicator::Style>()>;
    void setIndicatorSource(IndicatorSource source) { indicatorSource_ = std::move(source); }

private:
    Engine& engine_;
    EventSystem events_;
    ScriptedPointer script_;
    IndicatorSource indicatorSource_;
};

} // namespace sw
