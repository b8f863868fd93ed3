#pragma once
// The name of the highlight child that every load a hook takes and every drop marker carries: the
// hook puts out a load's once it has it, and a marker's shows while the marker is armed.
namespace sw {

inline constexpr const char* kHighlightChild = "Cube";

} // namespace sw
