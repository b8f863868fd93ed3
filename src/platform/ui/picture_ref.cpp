#include "platform/ui/picture_ref.h"

#include <algorithm>
#include <optional>

#include "platform/ui/drawn_names.h"

namespace sw {

namespace {
std::optional<std::vector<std::string>>& knownNames() {
    static std::optional<std::vector<std::string>> names;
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
            if (!isDrawnName(text)) {
                error = "\"" + std::string(text) + "\" is not a picture name (letters, digits, - and _)";
                return false;
            }
            const auto& known = knownNames();
            if (!text.empty() && known && std::find(known->begin(), known->end(), text) == known->end()) {
                error = "there is no picture \"" + std::string(text) + "\"";
                if (known->empty()) error += " (no pictures were drawn: they are made when the game is built)";
                else error += "; the pictures are " + listedNames(*known);
                return false;
            }
            static_cast<PictureRef*>(field)->name = std::string(text);
            return true;
        },
        [](const void* field) { return static_cast<const PictureRef*>(field)->name; }};
    return codec;
}

} // namespace sw
