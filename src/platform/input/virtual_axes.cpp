/*
 * Stores a share per source for each named axis and gives their clamped sum as the axis value. A
 * share stays until its source sets it again or is cleared, so a source that stops must call
 * clearSource().
 */
#include "platform/input/virtual_axes.h"

#include <algorithm>

#include "platform/core/type_info.h"

namespace sw {

VirtualAxes& VirtualAxes::get() {
    static VirtualAxes axes;
    static const bool resetForTests = (ClassState::add("VirtualAxes", [] { axes.clear(); }), true);
    (void)resetForTests;
    return axes;
}

float VirtualAxes::value(std::string_view axis) const {
    auto it = axes_.find(axis);
    if (it == axes_.end()) return 0.0f;
    float sum = 0;
    // Shares of 0.8 and 0.7 read 1 after the clamp, while 1 and -1 cancel out to 0.
    for (auto& [source, v] : it->second) sum += v;
    return std::clamp(sum, -1.0f, 1.0f);
}

void VirtualAxes::set(std::string_view axis, std::string_view source, float value) {
    auto it = axes_.find(axis);
    if (it == axes_.end()) it = axes_.emplace(std::string(axis), std::map<std::string, float, std::less<>>{}).first;
    auto& sources = it->second;
    auto s = sources.find(source);
    if (s == sources.end()) sources.emplace(std::string(source), std::clamp(value, -1.0f, 1.0f));
    else s->second = std::clamp(value, -1.0f, 1.0f);
}

// Withdraws the source from every axis it wrote to; an axis left without sources stays in the map
// and reads 0.
void VirtualAxes::clearSource(std::string_view source) {
    for (auto& [axis, sources] : axes_) {
        auto s = sources.find(source);
        if (s != sources.end()) sources.erase(s);
    }
}

} // namespace sw
