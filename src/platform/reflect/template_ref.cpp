/*
 * Looks up template names in one library pointer shared by the whole program, which
 * useTemplateLibrary sets.
 */
#include "platform/reflect/template_ref.h"

#include "platform/reflect/template_library.h"

namespace sw {

namespace {
// The pointer does not own the library, which must therefore outlive its use here or be replaced
// by null first.
TemplateLibrary*& library() {
    static TemplateLibrary* in = nullptr;
    return in;
}
} // namespace

void useTemplateLibrary(TemplateLibrary* l) { library() = l; }

const Object* TemplateRef::prototype() const {
    if (name.empty() || !library()) return nullptr;
    return library()->prototype(name);
}

const CustomFieldCodec& templateRefCodec() {
    static const CustomFieldCodec codec{
        "template",
        [](void* field, std::string_view text, std::string& error) {
            // An empty name is accepted and means no template. While no library is set, other
            // names are stored unchecked.
            if (!text.empty() && library() && !library()->has(text)) {
                error = "no template named " + std::string(text);
                return false;
            }
            static_cast<TemplateRef*>(field)->name = std::string(text);
            return true;
        },
        [](const void* field) { return static_cast<const TemplateRef*>(field)->name; }};
    return codec;
}

} // namespace sw
