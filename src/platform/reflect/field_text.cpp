/*
 * Converts field values to text and back. Printing goes from the whole field to its items through
 * one switch on the kind, and a check compares that printed text, not the stored value, with the
 * expected one. Parsing is strict: the whole text must be used up, and a refusal comes with a
 * reason. The narrower number types parse wide first, int through 64 bits and float through
 * double, so that overflow can be told apart from text that is no number.
 */
#include "platform/reflect/field_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/method_binding.h"
#include "platform/core/object.h"

namespace sw {

namespace {
// Looks the handle up as an object or as a component; a reference that finds nothing prints as
// empty. A component adds its class to the path of its object, as in /Car:VehicleController.
std::string refPath(const RefBase& ref, FieldKind kind) {
    if (kind == FieldKind::ObjectRef || kind == FieldKind::TransformRef) {
        Ref<Object> asObject;
        asObject.setHandle(ref.handle());
        Object* o = asObject.get();
        return o ? o->path() : "";
    }
    Ref<Component> asComponent;
    asComponent.setHandle(ref.handle());
    Component* c = asComponent.get();
    return c ? c->object().path() + ":" + c->type().name : "";
}

// True only if the number fills the whole text: "3" passes, "3 m" and "" do not.
bool parseNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}
} // namespace

std::string printValue(const FieldInfo& field, FieldKind kind, const void* v) {
    switch (kind) {
    case FieldKind::Bool: return *static_cast<const bool*>(v) ? "true" : "false";
    case FieldKind::Int: return num(*static_cast<const int*>(v));
    case FieldKind::Float: return num(*static_cast<const float*>(v));
    case FieldKind::Double: return num(*static_cast<const double*>(v));
    case FieldKind::String: return *static_cast<const std::string*>(v);
    case FieldKind::Vec3: {
        const auto& p = *static_cast<const glm::vec3*>(v);
        return "[" + num(p.x) + ", " + num(p.y) + ", " + num(p.z) + "]";
    }
    case FieldKind::Color: {
        const auto& c = *static_cast<const Color*>(v);
        return "[" + num(c.r) + ", " + num(c.g) + ", " + num(c.b) + ", " + num(c.a) + "]";
    }
    case FieldKind::Enum: {
        const int value = *static_cast<const int*>(v);
        // A value outside the names, or of a field without names, prints as its number.
        if (value >= 0 && static_cast<std::size_t>(value) < field.enumNames.size()) return field.enumNames[value];
        return num(value);
    }
    case FieldKind::ObjectRef:
    case FieldKind::TransformRef:
    case FieldKind::ComponentRef: return refPath(*static_cast<const RefBase*>(v), kind);
    case FieldKind::Binding: return describeBinding(*static_cast<const MethodBinding*>(v));
    case FieldKind::Custom: return field.codec ? field.codec->print(v) : "";
    case FieldKind::List: break;
    }
    return "";
}

std::string printField(const FieldInfo& field, Component& component) { return printFieldAt(field, field.in(component)); }

std::string printFieldAt(const FieldInfo& field, void* at) {
    if (field.kind != FieldKind::List) return printValue(field, field.kind, at);
    std::string out = "[";
    for (std::size_t i = 0, n = field.listSize(at); i < n; ++i) {
        if (i) out += ", ";
        out += printValue(field, field.elementKind, field.listElement(at, i));
    }
    return out + "]";
}

bool fieldMatches(const FieldInfo& field, Component& component, std::string_view expected, double tolerance) {
    return fieldMatchesAt(field, field.in(component), expected, tolerance);
}

bool fieldMatchesAt(const FieldInfo& field, void* at, std::string_view expected, double tolerance) {
    const std::string actual = printFieldAt(field, at);
    double a = 0, e = 0;
    // Text that reads as a number on both sides compares by value, so 0.5 matches "0.50". Vectors
    // and lists start with a bracket and so compare as exact text, with no tolerance and with
    // spaces counting.
    if (parseNumber(actual, a) && parseNumber(expected, e)) return std::abs(a - e) <= tolerance;
    return actual == expected;
}

namespace {
// YAML allows a sign on positive numbers; from_chars does not.
std::string_view withoutPlus(std::string_view text) {
    // "+5" becomes "5". "+-5" keeps its plus and is refused later, where cutting it would let it
    // pass as -5.
    return text.size() > 1 && text[0] == '+' && text[1] != '-' ? text.substr(1) : text;
}

std::string badNumber(std::string_view text, const char* detail = nullptr) {
    std::string why = "bad number \"" + std::string(text) + "\"";
    if (detail) why += std::string(" (") + detail + ")";
    return why;
}
} // namespace

bool parseBool(std::string_view text, bool& out, std::string& why) {
    if (text == "true" || text == "false") {
        out = text == "true";
        return true;
    }
    why = "expected true or false, found \"" + std::string(text) + "\"";
    return false;
}

bool parseInt(std::string_view text, int& out, std::string& why) {
    const std::string_view digits = withoutPlus(text);
    // 3000000000 fits in 64 bits but not in an int, so the range check catches it; a number too
    // long even for 64 bits shows up as result_out_of_range.
    std::int64_t wide = 0;
    const char* end = digits.data() + digits.size();
    auto [p, ec] = std::from_chars(digits.data(), end, wide);
    if (ec == std::errc() && p == end) {
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
            why = badNumber(text, "out of range");
            return false;
        }
        out = static_cast<int>(wide);
        return true;
    }
    // Only picks the message: "2.5" is a number but not a whole one, "2,5" is just bad.
    double asReal = 0;
    if (ec == std::errc::result_out_of_range) why = badNumber(text, "out of range");
    else if (parseNumber(digits, asReal)) why = badNumber(text, "expected a whole number");
    else why = badNumber(text);
    return false;
}

bool parseDouble(std::string_view text, double& out, std::string& why) {
    const std::string_view digits = withoutPlus(text);
    const char* end = digits.data() + digits.size();
    auto [p, ec] = std::from_chars(digits.data(), end, out);
    // from_chars accepts inf and nan, so the finite test is what keeps them out.
    if (ec == std::errc() && p == end && std::isfinite(out)) return true;
    why = ec == std::errc::result_out_of_range ? badNumber(text, "out of range") : badNumber(text);
    return false;
}

bool parseFloat(std::string_view text, float& out, std::string& why) {
    double wide = 0;
    if (!parseDouble(text, wide, why)) return false;
    // 1e39 is a finite double but beyond the largest float, about 3.4e38. A value too small for a
    // float passes: 1e-50 becomes 0.
    if (std::abs(wide) > std::numeric_limits<float>::max()) {
        why = badNumber(text, "out of range");
        return false;
    }
    out = static_cast<float>(wide);
    return true;
}

bool parseEnum(const FieldInfo& field, std::string_view text, int& out, std::string& why) {
    // Names come before numbers, so a name made of digits would win over an index.
    for (std::size_t i = 0; i < field.enumNames.size(); ++i)
        if (field.enumNames[i] == text) {
            out = static_cast<int>(i);
            return true;
        }
    int number = 0;
    std::string ignored;
    const bool isNumber = parseInt(text, number, ignored);
    // With the two names Wheels and Tracks, 0 and 1 pass and 2 is refused; without names any int
    // passes.
    if (isNumber && (field.enumNames.empty() || (number >= 0 && static_cast<std::size_t>(number) < field.enumNames.size()))) {
        out = number;
        return true;
    }
    why = "unknown value \"" + std::string(text) + "\"";
    // Returns before the range is written, since size() - 1 would wrap round with no names.
    if (field.enumNames.empty()) {
        why += " (a number is expected)";
        return false;
    }
    why += " (one of ";
    for (std::size_t i = 0; i < field.enumNames.size(); ++i) why += (i ? ", " : "") + field.enumNames[i];
    why += ", or 0 to " + std::to_string(field.enumNames.size() - 1) + ")";
    return false;
}

} // namespace sw
