#pragma once
// How a tween reaches the property it drives: a target handle and a getter/setter pair. The pair
// is made of captureless callables turned into plain functions once per property, so a tween
// stores three pointers and the handle, and a destroyed target simply stops resolving.
#include <cstdint>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace sw {

enum class TweenKind : std::uint8_t { Float, Vec2, Vec3, Quat };

// Every kind travels as a vec4: (x, 0, 0, 0), (x, y, 0, 0), (x, y, z, 0) or a quaternion's (x, y, z, w).
struct TweenAccess {
    TweenKind kind;
    void* (*resolve)(const HandleTable& table, Handle target);   // the live target, or nullptr once it is destroyed
    glm::vec4 (*get)(void* target);
    void (*set)(void* target, const glm::vec4& value);
};

template <class V> struct TweenValue;
template <> struct TweenValue<float> {
    static constexpr TweenKind kind = TweenKind::Float;
    static glm::vec4 pack(float v) { return {v, 0, 0, 0}; }
    static float unpack(const glm::vec4& v) { return v.x; }
};
template <> struct TweenValue<glm::vec2> {
    static constexpr TweenKind kind = TweenKind::Vec2;
    static glm::vec4 pack(const glm::vec2& v) { return {v, 0, 0}; }
    static glm::vec2 unpack(const glm::vec4& v) { return {v.x, v.y}; }
};
template <> struct TweenValue<glm::vec3> {
    static constexpr TweenKind kind = TweenKind::Vec3;
    static glm::vec4 pack(const glm::vec3& v) { return {v, 0}; }
    static glm::vec3 unpack(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};
template <> struct TweenValue<glm::quat> {
    static constexpr TweenKind kind = TweenKind::Quat;
    static glm::vec4 pack(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
    static glm::quat unpack(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
};

namespace detail {
// A target that is destroyed, or waiting for its destruction at the end of the frame, is gone.
// The table is passed in so that a pass over many tweens looks it up once.
template <class T>
void* resolveLiveTarget(const HandleTable& table, Handle h) {
    using Kind = HandleTable::Kind;
    if constexpr (std::is_same_v<T, Object> || std::is_same_v<T, Transform>) {
        auto* o = static_cast<Object*>(table.resolve(h, Kind::Object));
        if (!o || o->destroyPending()) return nullptr;
        if constexpr (std::is_same_v<T, Object>) return o;
        else return &o->transform();
    } else {
        auto* c = static_cast<Component*>(table.resolve(h, Kind::Component));
        if (!c || c->destroyPending() || c->object().destroyPending()) return nullptr;
        // Components are checked against the type they were stored as, as Ref does.
        return c->type().isA(T::staticType()) ? static_cast<T*>(c) : nullptr;
    }
}

template <class T, class V, class Get, class Set>
inline constexpr TweenAccess accessOf{
    TweenValue<V>::kind,
    &resolveLiveTarget<T>,
    [](void* target) { return TweenValue<V>::pack(Get{}(*static_cast<T*>(target))); },
    [](void* target, const glm::vec4& v) { Set{}(*static_cast<T*>(target), TweenValue<V>::unpack(v)); },
};
} // namespace detail

// The access for a property of T read by `Get` (V(T&)) and written by `Set` (void(T&, V)); both
// are lambdas without captures.
template <class T, class Get, class Set>
const TweenAccess& tweenAccess(Get, Set) {
    static_assert(std::is_empty_v<Get> && std::is_default_constructible_v<Get>,
                  "a tween's getter is a lambda without captures");
    static_assert(std::is_empty_v<Set> && std::is_default_constructible_v<Set>,
                  "a tween's setter is a lambda without captures");
    using V = std::decay_t<std::invoke_result_t<Get, T&>>;
    static_assert(std::is_invocable_v<Set, T&, V>, "a tween's setter takes the target and the getter's type");
    return detail::accessOf<T, V, Get, Set>;
}

} // namespace sw
