#pragma once
// A keyframed clip: curves that move, turn, scale, show or hide children of the animated object,
// or set a float field of one of their components, and events at given times that call a
// behaviour method by name. Clips are asset files, assets/animations/NAME.yaml (see clip_file.h).
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace sw {

enum class ClipProperty : unsigned char {
    Position,   // local position
    Rotation,   // local rotation, keyed in Euler degrees and turned through them (so 0 to 360 is a full turn)
    Scale,      // local scale
    Active,     // the object's own active flag; holds each key's value until the next key
    Field,      // a float field of a component, "Class.field"
};

struct ClipKey {
    float time = 0;
    glm::vec3 value{0.0f};   // one number (active, field) in x
};

struct ClipCurve {
    std::string path;         // child path from the animated object ("Arm/Hook"); "" for the object itself
    ClipProperty property = ClipProperty::Position;
    std::string className;    // for fields
    std::string fieldName;
    std::vector<ClipKey> keys;   // at least one, in increasing time
    int line = 0;

    // The value at `time`: linear between keys (held for the active flag), the first key's value
    // before it and the last key's after it.
    glm::vec3 sample(float time) const;
    std::string describe() const;   // "Arm/Hook position", for messages
};

struct ClipEvent {
    float time = 0;
    std::string method;
    std::optional<int> argument;
    int line = 0;
};

struct AnimationClip {
    std::string name;
    std::string file;      // where it was read, for messages
    float length = 0;      // seconds; the last key or event unless the file gives it
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;   // in time order
};

} // namespace sw
