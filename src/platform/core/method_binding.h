#pragma once
// A call that scene data binds to an event (a button's click, an animation event): the object,
// the class of the behaviour on it, the method, and an optional integer argument, as the level
// buttons pass their level number.
#include <optional>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/type_info.h"

namespace sw {

struct MethodBinding {
    Ref<Object> target;
    std::string className;
    std::string method;
    std::optional<int> argument;
};

// Calls the bound method. A target that is gone, or a class or method it lacks, is logged in one
// line naming the binding and skipped: the scene is wrong, and the game goes on.
bool invokeBinding(const MethodBinding& binding);
std::string describeBinding(const MethodBinding& binding);

template <> struct FieldTraits<MethodBinding> {
    static void fill(FieldInfo& f) { f.kind = FieldKind::Binding; }
};

} // namespace sw
