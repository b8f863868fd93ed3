#include "platform/ui/sprite_ref.h"

#include <algorithm>
#include <optional>

#include "platform/ui/drawn_names.h"

namespace sw {

namespace {
std::optional<std::vector<std::string>>& knownNames() {
    static std::optional<std::vector<std::string>> names;
    static const bool resetForTests = (ClassState::add("SpriteNames", [] { names.reset(); }), true);
    (void)resetForTests;
    return names;
}
} // namespace

void setKnownSpriteNames(std::vector<std::string> names) { knownNames() = std::move(names); }

const CustomFieldCodec& spriteCodec() {
    static const CustomFieldCodec codec{
        "sprite",
        [](void* field, std::string_view text, std::string& error) {
            if (!isDrawnName(text)) {
                error = "\"" + std::string(text) + "\" is not a sprite name (letters, digits, - and _)";
                return false;
            }
            const auto& known = knownNames();
            if (!text.empty() && known && std::find(known->begin(), known->end(), text) == known->end()) {
                error = "there is no sprite \"" + std::string(text) + "\"; the sprites are " + listedNames(*known);
                return false;
            }
            static_cast<SpriteRef*>(field)->name = std::string(text);
            return true;
        },
        [](const void* field) { return static_cast<const SpriteRef*>(field)->name; }};
    return codec;
}

} // namespace sw
