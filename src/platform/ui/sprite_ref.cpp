/*
 * Checks a sprite name against a replaceable list while its text is read into a field, and gives
 * the stored name back as text.
 */
#include "platform/ui/sprite_ref.h"

#include <optional>

#include "platform/ui/drawn_names.h"

namespace sw {

namespace {
std::optional<std::vector<std::string>>& knownNames() {
    static std::optional<std::vector<std::string>> names;
    // A static initialiser runs once, so the reset is registered on the first call only.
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
            // A refused name returns before the assignment, so the field keeps its old one.
            if (!checkDrawnName(text, "sprite", knownNames(), {}, error)) return false;
            static_cast<SpriteRef*>(field)->name = std::string(text);
            return true;
        },
        [](const void* field) { return static_cast<const SpriteRef*>(field)->name; }};
    return codec;
}

} // namespace sw
