#pragma once
// What the engine knows of each component class: its name as scene data writes it, how to make and
// copy one, its editor-set fields and the methods that scene data, buttons and delayed calls may
// call by name. Each class describes itself once, next to its code, with SW_TYPE in the class and
// SW_REGISTER in its source file; a field's default is its member initialiser.
#include <cassert>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/handle.h"

namespace sw {

class Component;
class Behaviour;
struct TypeInfo;

// A colour: red, green, blue, alpha in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

enum class FieldKind {
    Bool, Int, Float, Double, String, Vec3, Color, Enum,
    ObjectRef, TransformRef, ComponentRef,
    Binding,  // a bound method call (MethodBinding)
    Custom,   // assets (sounds, sprites, materials) and module types: parsed and printed by the module
    List,
};

// How a module type is read from and written to scene text (assets by name, for example).
struct CustomFieldCodec {
    std::string kindName;   // "sound", "sprite", "material", ...
    std::function<bool(void* field, std::string_view text, std::string& error)> parse;
    std::function<std::string(const void* field)> print;
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    FieldKind elementKind = FieldKind::Int;          // for lists
    const TypeInfo* (*refType)() = nullptr;          // for component references
    std::vector<std::string> enumNames;              // for enumerations, in value order
    const CustomFieldCodec* codec = nullptr;         // for custom kinds
    bool optional = false;                           // a reference that may be empty
    std::size_t minItems = 0;                        // lists: the fewest elements scene data may give
    bool translatable = false;                       // a text (or list of texts) the player reads
    std::function<void*(Component&)> address;
    // Lists: element count, resize, element address.
    std::function<std::size_t(void*)> listSize;
    std::function<void(void*, std::size_t)> listResize;
    std::function<void*(void*, std::size_t)> listElement;

    void* in(Component& c) const { return address(c); }
};

// A class-wide variable (a behaviour's static field) that checks by name may read: scenario
// `expect field` reads the level's step counter this way. Scene files never set one.
struct ClassField {
    FieldInfo info;   // its name and kind; `address` is unused
    void* at = nullptr;
};

struct MethodInfo {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, int)> call;
};

// A value a class refuses, found when a scene is read (a negative mass): the field and what is wrong.
struct FieldProblem {
    std::string field;
    std::string message;
};

enum HookBits : std::uint32_t {
    kHookCreate = 1u << 0, kHookEnable = 1u << 1, kHookDisable = 1u << 2, kHookFirstFrame = 1u << 3,
    kHookFrame = 1u << 4, kHookPhysicsStep = 1u << 5, kHookAfterFrame = 1u << 6,
    kHookTrigger = 1u << 7, kHookCollision = 1u << 8, kHookDestroy = 1u << 9,
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;               // empty for abstract classes
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    std::vector<ClassField> classFields;
    std::vector<MethodInfo> methods;
    std::uint32_t hooks = 0;
    // Checks of the values scene data gave, run once the scene is built.
    std::vector<std::function<void(const Component&, std::vector<FieldProblem>&)>> checks;
    // Puts fields that hang together right (a slider's value within its range) after a scene file,
    // a template override or an animation clip wrote them directly; empty for most classes.
    std::function<void(Component&)> fieldsWritten;

    bool isA(const TypeInfo& other) const;
    // Fields and methods of this class and of its bases.
    const FieldInfo* findField(std::string_view field) const;
    const ClassField* findClassField(std::string_view field) const;
    const MethodInfo* findMethod(std::string_view method) const;
    std::vector<const FieldInfo*> allFields() const;
    // The problems the checks of this class and of its bases find.
    std::vector<FieldProblem> problems(const Component& c) const;
    // Runs fieldsWritten of the class and its bases, bases first.
    void settleFields(Component& c) const;
};

class TypeRegistry {
public:
    static TypeRegistry& get();
    const TypeInfo* find(std::string_view name) const;
    const std::map<std::string, TypeInfo*, std::less<>>& all() const { return types_; }

    template <class T, class Describe>
    const TypeInfo& describe(const char* name, Describe describeFn);

private:
    TypeInfo& add(const char* name);
    std::map<std::string, TypeInfo*, std::less<>> types_;
    std::vector<std::unique_ptr<TypeInfo>> storage_;
};

// Class-wide state (a behaviour's static fields) lives for the program run; tests reset all of it
// between cases through this one list instead of by hand.
class ClassState {
public:
    static void add(std::string name, std::function<void()> reset);
    static void resetAll();
};

template <class T> struct FieldTraits;   // specialised below and by modules for their own types

namespace detail {
template <class M> inline constexpr bool isEnumList = false;
template <class E> inline constexpr bool isEnumList<std::vector<E>> = std::is_enum_v<E>;
} // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M>
    TypeBuilder& field(const char* name, M T::*member, bool optional = false) {
        FieldInfo f;
        f.name = name;
        f.optional = optional;
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        FieldTraits<M>::fill(f);
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A reference that the scene may leave empty.
    template <class M>
    TypeBuilder& optionalField(const char* name, M T::*member) { return field(name, member, true); }

    // The list field registered last needs at least `count` elements (a briefing per level).
    TypeBuilder& minItems(std::size_t count) {
        assert(!info_.fields.empty() && info_.fields.back().kind == FieldKind::List && "minItems follows a list field");
        info_.fields.back().minItems = count;
        return *this;
    }

    // The text field (or list of texts) registered last is shown to the player in English as the
    // scene file writes it, and in the player's language through the translators' catalogue.
    TypeBuilder& translatable() {
        assert(!info_.fields.empty() && "translatable follows a field");
        FieldInfo& f = info_.fields.back();
        assert((f.kind == FieldKind::String || (f.kind == FieldKind::List && f.elementKind == FieldKind::String)) &&
               "only texts are translated");
        f.translatable = true;
        return *this;
    }

    template <class M>
    TypeBuilder& enumField(const char* name, M T::*member, std::vector<std::string> names) {
        static_assert(std::is_enum_v<M> || detail::isEnumList<M>, "enumField takes an enumeration or a list of one");
        field(name, member);
        info_.fields.back().enumNames = std::move(names);
        return *this;
    }

    TypeBuilder& method(const char* name, void (T::*fn)()) {
        info_.methods.push_back({name, false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    TypeBuilder& method(const char* name, void (T::*fn)(int)) {
        info_.methods.push_back({name, true, [fn](Component& c, int v) { (static_cast<T&>(c).*fn)(v); }});
        return *this;
    }

    // A check of the component's values, for scene files: it adds what is wrong to the list.
    template <class Fn>
    TypeBuilder& check(Fn fn) {
        info_.checks.push_back([fn](const Component& c, std::vector<FieldProblem>& out) { fn(static_cast<const T&>(c), out); });
        return *this;
    }

    // What to run after scene data or a clip wrote the fields (see TypeInfo::fieldsWritten).
    TypeBuilder& whenFieldsWritten(void (T::*fn)()) {
        info_.fieldsWritten = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }

    // A class-wide variable, readable by name (see ClassField).
    template <class M>
    TypeBuilder& classField(const char* name, M* variable) {
        ClassField f;
        f.info.name = name;
        FieldTraits<M>::fill(f.info);
        f.at = variable;
        info_.classFields.push_back(std::move(f));
        return *this;
    }

    // Registers a reset of class-wide state for tests; the program itself never calls it.
    TypeBuilder& classState(std::function<void()> reset) {
        ClassState::add(info_.name, std::move(reset));
        return *this;
    }

private:
    TypeInfo& info_;
};

// ---- field traits of the core types ----
template <> struct FieldTraits<bool> { static void fill(FieldInfo& f) { f.kind = FieldKind::Bool; } };
template <> struct FieldTraits<int> { static void fill(FieldInfo& f) { f.kind = FieldKind::Int; } };
template <> struct FieldTraits<float> { static void fill(FieldInfo& f) { f.kind = FieldKind::Float; } };
template <> struct FieldTraits<double> { static void fill(FieldInfo& f) { f.kind = FieldKind::Double; } };
template <> struct FieldTraits<std::string> { static void fill(FieldInfo& f) { f.kind = FieldKind::String; } };
template <> struct FieldTraits<glm::vec3> { static void fill(FieldInfo& f) { f.kind = FieldKind::Vec3; } };
template <> struct FieldTraits<Color> { static void fill(FieldInfo& f) { f.kind = FieldKind::Color; } };

template <class T> struct FieldTraits {
    static void fill(FieldInfo& f) {
        if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) == sizeof(int), "enumerations in fields are int-sized");
            f.kind = FieldKind::Enum;
        } else {
            static_assert(sizeof(T) == 0, "this field type has no FieldTraits");
        }
    }
};

class Object;
class Transform;
template <> struct FieldTraits<Ref<Object>> { static void fill(FieldInfo& f) { f.kind = FieldKind::ObjectRef; } };
template <> struct FieldTraits<Ref<Transform>> { static void fill(FieldInfo& f) { f.kind = FieldKind::TransformRef; } };
template <class C> struct FieldTraits<Ref<C>> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::ComponentRef;
        f.refType = [] { return &C::staticType(); };
    }
};

template <class E> struct FieldTraits<std::vector<E>> {
    static void fill(FieldInfo& f) {
        FieldInfo element;
        FieldTraits<E>::fill(element);
        f.kind = FieldKind::List;
        f.elementKind = element.kind;
        f.refType = element.refType;
        f.codec = element.codec;
        f.listSize = [](void* v) { return static_cast<std::vector<E>*>(v)->size(); };
        f.listResize = [](void* v, std::size_t n) { static_cast<std::vector<E>*>(v)->resize(n); };
        f.listElement = [](void* v, std::size_t i) -> void* { return &(*static_cast<std::vector<E>*>(v))[i]; };
    }
};

// ---- hook detection: a hook counts only when the class (or a base below Behaviour) overrides it ----
namespace detail {
template <class T> std::uint32_t hookMask();
}

template <class T, class Describe>
const TypeInfo& TypeRegistry::describe(const char* name, Describe describeFn) {
    TypeInfo& info = add(name);
    if constexpr (!std::is_same_v<T, Component>) info.base = &T::Base::staticType();
    if constexpr (std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(new T()); };
        info.clone = [](const Component& src) { return std::unique_ptr<Component>(new T(static_cast<const T&>(src))); };
    }
    info.hooks = detail::hookMask<T>();
    TypeBuilder<T> builder(info);
    describeFn(builder);
    return info;
}

} // namespace sw

// Inside a component class: names its base class and gives it its type.
#define SW_TYPE(Class, BaseClass)                                                 \
public:                                                                           \
    using Base = BaseClass;                                                       \
    static const ::sw::TypeInfo& staticType();                                    \
    const ::sw::TypeInfo& type() const override { return staticType(); }          \
                                                                                  \
private:

// In the class's source file, followed by a block that describes fields and methods on `type`.
// The registration runs at program start; libraries holding registrations are linked whole.
#define SW_REGISTER(Class)                                                                          \
    static void swDescribe_##Class(::sw::TypeBuilder<Class>& type);                                \
    const ::sw::TypeInfo& Class::staticType() {                                                    \
        static const ::sw::TypeInfo& info = ::sw::TypeRegistry::get().describe<Class>(            \
            #Class, [](::sw::TypeBuilder<Class>& b) { swDescribe_##Class(b); });                   \
        return info;                                                                                \
    }                                                                                               \
    [[maybe_unused]] static const bool swRegistered_##Class = (Class::staticType(), true);         \
    static void swDescribe_##Class([[maybe_unused]] ::sw::TypeBuilder<Class>& type)
