#pragma once
// Field values as text, for checks by name (scenario `expect field`) and for writing scene files
// back, and scalars read back from text. Scalars print in the log's number form; references print
// as object paths.
#include <string>
#include <string_view>

#include "platform/core/type_info.h"

namespace sw {

class Component;

// The value of a field of `component` as text: 3, 0.5, true, "text" unquoted, [1, 2, 3] for three
// floats, /Path/To/Object for references ("" when empty), lists as [a, b].
std::string printField(const FieldInfo& field, Component& component);
// The same for the field's value at `at` (a class-wide variable, for one).
std::string printFieldAt(const FieldInfo& field, void* at);
std::string printValue(const FieldInfo& field, FieldKind kind, const void* value);

// Whether a field's text equals an expected text; numbers compare within `tolerance`.
bool fieldMatches(const FieldInfo& field, Component& component, std::string_view expected, double tolerance = 1e-4);
bool fieldMatchesAt(const FieldInfo& field, void* at, std::string_view expected, double tolerance = 1e-4);

// Scalars read from text as scene files write them. Each gives false with the reason in `why`, a
// message for a level author: bad number "2,5", expected true or false, found "yes", ...
bool parseBool(std::string_view text, bool& out, std::string& why);
bool parseInt(std::string_view text, int& out, std::string& why);
bool parseFloat(std::string_view text, float& out, std::string& why);
bool parseDouble(std::string_view text, double& out, std::string& why);
// An enumeration by one of the field's names, or by number.
bool parseEnum(const FieldInfo& field, std::string_view text, int& out, std::string& why);

} // namespace sw
