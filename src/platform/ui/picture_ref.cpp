/*
 * Keeps one shared list of picture names, which the codec consults each time it reads a PictureRef
 * from text.
 */
#include "platform/ui/picture_ref.h"

#include <optional>

#include "platform/ui/drawn_names.h"

namespace sw {

namespace {
std::optional<std::vector<std::string>>& knownNames() {
    static std::optional<std::vector<std::string>> names;
    // Runs once, on the first call. The reset leaves the list unset rather than empty, so names
    // are again checked for spelling only.
    static const bool resetForTests = (ClassState::add("PictureNames", [] { names.reset(); }), true);
    (void)resetForTests;
    return names;
}
} // namespace

void setKnownPictureNames(std::vector<std::string> names) { knownNames() = std::move(names); }

const CustomFieldCodec& pictureCodec() {
    static const CustomFieldCodec codec{
        "picture",
        [](void* field, std::string_view text, std::string& error) {
            if (!checkDrawnName(text, "picture", knownNames(), "no pictures were drawn: they are made when the game is built", error)) return false;
            // Reached only once the check has passed, so a refused name leaves the field as it
            // was.
            static_cast<PictureRef*>(field)->name = std::string(text);
            return true;
        },
        [](const void* field) { return static_cast<const PictureRef*>(field)->name; }};
    return codec;
}

} // namespace sw
