#pragma once
// Materials by name, as scene data names them ("brick", "glass", "highlight"). A bright, toy-like
// palette is built in; levels may add their own. Names never go away, so a resolved index stays valid.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/type_info.h"
#include "platform/render/material.h"

namespace sw {

class MaterialLibrary {
public:
    static MaterialLibrary& get();

    void add(std::string name, const render::Material& material);
    std::optional<std::size_t> find(std::string_view name) const;
    const render::Material& at(std::size_t index) const { return materials_[index]; }
    std::vector<std::string> names() const;

private:
    MaterialLibrary();
    std::map<std::string, std::size_t, std::less<>> byName_;
    std::vector<render::Material> materials_;
};

// A material field of a behaviour: the name as written in the scene file.
struct MaterialRef {
    std::string name;
    bool operator==(const MaterialRef&) const = default;
    // The material, or a plain white one for an empty or unknown name.
    const render::Material& resolve() const;
};

const CustomFieldCodec& materialCodec();
template <> struct FieldTraits<MaterialRef> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &materialCodec();
    }
};

} // namespace sw
