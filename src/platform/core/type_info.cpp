/*
 * Looks up what is registered about component classes and holds the registry itself. A TypeInfo
 * reaches its inherited members by following `base` pointers until null, so nothing is copied from
 * base to derived class. The registry and the list of class-state resets are function-local
 * statics, built on first use, because registrations run during static initialisation, across
 * source files in no fixed order.
 */
#include "platform/core/type_info.h"

namespace sw {

// Compares addresses, not names; a class counts as itself.
bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// The search starts at the class itself, so a field hides one of the same name in a base.
const FieldInfo* TypeInfo::findField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const ClassField* TypeInfo::findClassField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const ClassField& f : t->classFields)
            if (f.info.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view method) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

std::vector<FieldProblem> TypeInfo::problems(const Component& c) const {
    std::vector<FieldProblem> out;
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& check : t->checks) check(c, out);
    return out;
}

// The pointers lead into each class's `fields` vector, so they hold only until a field is added
// there.
std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const FieldInfo*> out;
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
    // Base fields first, as a reader of a scene file expects.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields) out.push_back(&f);
    return out;
}

void TypeInfo::settleFields(Component& c) const {
    if (base) base->settleFields(c);
    if (fieldsWritten) fieldsWritten(c);
}

TypeRegistry& TypeRegistry::get() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

// Each TypeInfo has its own allocation, so references and `base` pointers to it survive growth of
// `storage_`.
TypeInfo& TypeRegistry::add(const char* name) {
    assert(!types_.count(name) && "a component class is registered twice");
    storage_.push_back(std::make_unique<TypeInfo>());
    TypeInfo& info = *storage_.back();
    info.name = name;
    types_[name] = &info;
    return info;
}

namespace {
std::vector<std::pair<std::string, std::function<void()>>>& classStates() {
    static std::vector<std::pair<std::string, std::function<void()>>> states;
    return states;
}
} // namespace

void ClassState::add(std::string name, std::function<void()> reset) {
    classStates().emplace_back(std::move(name), std::move(reset));
}

// Resets run in the order they were added.
void ClassState::resetAll() {
    for (auto& [name, reset] : classStates()) reset();
}

} // namespace sw
