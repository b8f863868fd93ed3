#include "platform/reflect/field_text.h"

#include <charconv>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/method_binding.h"
#include "platform/core/object.h"

namespace sw {

namespace {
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

std::string printField(const FieldInfo& field, Component& component) {
    void* at = field.in(component);
    if (field.kind != FieldKind::List) return printValue(field, field.kind, at);
    std::string out = "[";
    for (std::size_t i = 0, n = field.listSize(at); i < n; ++i) {
        if (i) out += ", ";
        out += printValue(field, field.elementKind, field.listElement(at, i));
    }
    return out + "]";
}

bool fieldMatches(const FieldInfo& field, Component& component, std::string_view expected, double tolerance) {
    const std::string actual = printField(field, component);
    double a = 0, e = 0;
    if (parseNumber(actual, a) && parseNumber(expected, e)) return std::abs(a - e) <= tolerance;
    return actual == expected;
}

} // namespace sw
