#pragma once
// A field naming a template file (`QuenzoCrossPromo: cross_promo`), for behaviours that copy a
// template at run time. The program tells which library the names are looked up in; a name it
// does not hold fails the scene's load.
#include <string>

#include "platform/core/type_info.h"

namespace sw {

class Object;
class TemplateLibrary;

struct TemplateRef {
    std::string name;
    bool empty() const { return name.empty(); }
    // The template's prototype tree, or null when it is unknown, broken or no library is in use.
    const Object* prototype() const;
};

void useTemplateLibrary(TemplateLibrary* library);

const CustomFieldCodec& templateRefCodec();

template <> struct FieldTraits<TemplateRef> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &templateRefCodec();
    }
};

} // namespace sw
