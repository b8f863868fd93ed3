#pragma once
// Field values as text, for checks by name (scenario `expect field`) and for writing scene files
// back. Scalars print in the log's number form; references print as object paths.
#include <string>
#include <string_view>

#include "platform/core/type_info.h"

namespace sw {

class Component;

// The value of a field of `component` as text: 3, 0.5, true, "text" unquoted, [1, 2, 3] for three
// floats, /Path/To/Object for references ("" when empty), lists as [a, b].
std::string printField(const FieldInfo& field, Component& component);
std::string printValue(const FieldInfo& field, FieldKind kind, const void* value);

// Whether a field's text equals an expected text; numbers compare within `tolerance`.
bool fieldMatches(const FieldInfo& field, Component& component, std::string_view expected, double tolerance = 1e-4);

} // namespace sw
