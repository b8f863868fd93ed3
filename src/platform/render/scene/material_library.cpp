/*
 * Keeps materials in a vector and maps names to positions in it, filled with the built-in palette
 * when get() is first called. Scene fields hold only a name: materialCodec checks it against the
 * library when text is read, and MaterialRef::resolve looks it up again on each call, so a
 * material replaced later shows up in the fields that name it.
 */
#include "platform/render/scene/material_library.h"

namespace sw {

namespace {
render::Material colour(float r, float g, float b, float a = 1.0f) {
    render::Material m;
    m.colour = {r, g, b, a};
    // Transparency follows from alpha, so glass at 0.45 is transparent and colours that leave
    // alpha at 1 are opaque.
    m.transparent = a < 1.0f;
    return m;
}
} // namespace

MaterialLibrary::MaterialLibrary() {
    // The construction site's palette: saturated, friendly colours that read well from afar.
    add("white", colour(1, 1, 1));
    add("machine-yellow", colour(1.0f, 0.78f, 0.10f));
    add("machine-orange", colour(1.0f, 0.52f, 0.12f));
    add("steel", colour(0.62f, 0.66f, 0.72f));
    add("dark-steel", colour(0.28f, 0.30f, 0.34f));
    add("rubber", colour(0.12f, 0.12f, 0.14f));
    add("glass", colour(0.55f, 0.80f, 0.95f, 0.45f));
    add("brick", colour(0.80f, 0.32f, 0.22f));
    add("concrete", colour(0.72f, 0.72f, 0.70f));
    add("wet-concrete", colour(0.52f, 0.52f, 0.50f));
    add("mud", colour(0.50f, 0.34f, 0.20f));
    add("sand", colour(0.93f, 0.80f, 0.52f));
    add("grass", colour(0.42f, 0.74f, 0.30f));
    add("asphalt", colour(0.25f, 0.26f, 0.28f));
    add("road-line", colour(1.0f, 0.95f, 0.80f));
    add("wood", colour(0.72f, 0.50f, 0.28f));
    add("pipe-blue", colour(0.20f, 0.50f, 0.90f));
    add("paint-red", colour(0.92f, 0.20f, 0.25f));
    add("paint-green", colour(0.25f, 0.80f, 0.40f));
    add("sky-blue", colour(0.45f, 0.70f, 1.0f));
    add("cabin-red", colour(0.85f, 0.18f, 0.16f));
    add("skin", colour(0.96f, 0.76f, 0.60f));
    add("roof-tile", colour(0.78f, 0.26f, 0.18f));
    // The highlight and the marker are built in steps because colour() leaves lit at its default,
    // and these two must show their full colour whatever the light.
    render::Material highlight = colour(0.35f, 1.0f, 0.45f, 0.6f);
    highlight.lit = false;
    add("highlight", highlight);
    render::Material marker = colour(1.0f, 0.9f, 0.2f, 0.5f);
    marker.lit = false;
    add("marker", marker);
}

MaterialLibrary& MaterialLibrary::get() {
    static MaterialLibrary library;
    return library;
}

void MaterialLibrary::add(std::string name, const render::Material& material) {
    auto it = byName_.find(name);
    if (it != byName_.end()) {
        // A known name is overwritten in place, so indices already handed out stay valid and now
        // give the new material.
        materials_[it->second] = material;
        return;
    }
    // The size before push_back is the index the new material gets. push_back may move the
    // vector's storage, so keep an index across calls to add, not a reference from at() or
    // resolve().
    byName_.emplace(std::move(name), materials_.size());
    materials_.push_back(material);
}

std::optional<std::size_t> MaterialLibrary::find(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MaterialLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [name, index] : byName_) out.push_back(name);
    return out;
}

const render::Material& MaterialRef::resolve() const {
    static const render::Material plain;
    auto index = MaterialLibrary::get().find(name);
    return index ? MaterialLibrary::get().at(*index) : plain;
}

const CustomFieldCodec& materialCodec() {
    static const CustomFieldCodec codec{
        "material",
        [](void* field, std::string_view text, std::string& error) {
            // An unknown name is refused with a message and the field keeps its old value, whereas
            // resolve() quietly falls back to the plain material.
            if (!MaterialLibrary::get().find(text)) {
                error = "there is no material named \"" + std::string(text) + "\"";
                return false;
            }
            static_cast<MaterialRef*>(field)->name = std::string(text);
            return true;
        },
        [](const void* field) { return static_cast<const MaterialRef*>(field)->name; },
    };
    return codec;
}

} // namespace sw
