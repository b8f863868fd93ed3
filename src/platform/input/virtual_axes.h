#pragma once
// Named analogue inputs in [-1, 1] that the machines read ("MCLR", "ExcvatorArm", ...). Touch
// controls, keyboard and gamepad bindings and scenario steps all write here; several sources on
// one axis add up and are clamped, so a key and a joystick can share an axis.
#include <map>
#include <string>
#include <string_view>

namespace sw {

class VirtualAxes {
public:
    static VirtualAxes& get();

    // The value a behaviour reads: the sum of every source, clamped to [-1, 1]; 0 for an axis
    // nothing has written.
    float value(std::string_view axis) const;
    // Sets the contribution of one source (a joystick, a key binding, the scenario) to an axis.
    void set(std::string_view axis, std::string_view source, float value);
    void clearSource(std::string_view source);
    void clear() { axes_.clear(); }

private:
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> axes_;
};

} // namespace sw
