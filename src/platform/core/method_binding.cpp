/*
 * Looks up the target, component and method afresh on each call, so nothing stays cached, and a
 * failure at any stage ends in the same log line and a false result.
 */
#include "platform/core/method_binding.h"

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace sw {

std::string describeBinding(const MethodBinding& b) {
    Object* o = b.target.get();
    std::string text = (o ? o->path() : std::string("(missing object)")) + " " + b.className + "." + b.method;
    if (b.argument) text += " " + std::to_string(*b.argument);
    return text;
}

bool invokeBinding(const MethodBinding& b) {
    Object* o = b.target.get();
    const TypeInfo* type = TypeRegistry::get().find(b.className);
    Component* c = o && type ? o->getComponent(*type) : nullptr;
    const MethodInfo* m = c ? c->type().findMethod(b.method) : nullptr;
    // An argument must be present exactly when the method takes one; the 0 passed below only
    // reaches methods that take none.
    if (!m || m->takesInt != b.argument.has_value()) {
        log("Bound call skipped: " + describeBinding(b));
        return false;
    }
    m->call(*c, b.argument.value_or(0));
    return true;
}

} // namespace sw
