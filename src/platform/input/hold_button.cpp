/*
 * Keeps the list of fingers on the button and sends the value it gives to the virtual axes after
 * each press or release.
 */
#include "platform/input/hold_button.h"

#include <algorithm>

#include "platform/input/virtual_axes.h"

namespace sw {

SW_REGISTER(HoldButton) {
    type.field("axis", &HoldButton::axis).enumField("direction", &HoldButton::direction, {"Positive", "Negative"});
}

void HoldButton::onEnable() {
    source_ = "hold@" + std::to_string(handle().index) + "." + std::to_string(handle().generation);
    TouchLayout::get().join(*this, placement_);
}

void HoldButton::onDisable() {
    TouchLayout::get().leave(*this);
    pointers_.clear();
    if (!source_.empty()) VirtualAxes::get().clearSource(source_);
}

void HoldButton::onPointerDown(const PointerEvent& e) {
    if (std::find(pointers_.begin(), pointers_.end(), e.pointer) == pointers_.end()) pointers_.push_back(e.pointer);
    deliver();
}

void HoldButton::onPointerUp(const PointerEvent& e) {
    pointers_.erase(std::remove(pointers_.begin(), pointers_.end(), e.pointer), pointers_.end());
    // With fingers 1 and 2 down, lifting 1 still delivers the held value; lifting 2 then delivers
    // 0.
    deliver();
}

void HoldButton::deliver() {
    if (!axis.empty()) VirtualAxes::get().set(axis, source_, value());
}

} // namespace sw
