/*
 * Holds one process-wide list of clip names and the codec that moves a SoundRef field to and from
 * text. Parsing checks against the list as it stands then, so fields read before it is set go
 * unchecked.
 */
#include "platform/audio/sound_ref.h"

#include <algorithm>

namespace sw {

namespace {
std::vector<std::string>& knownNames() {
    static std::vector<std::string> names;
    return names;
}
} // namespace

void setKnownSoundNames(std::vector<std::string> names) { knownNames() = std::move(names); }

const CustomFieldCodec& soundCodec() {
    static const CustomFieldCodec codec{
        "sound",
        [](void* field, std::string_view text, std::string& error) {
            const auto& known = knownNames();
            // Empty text means no clip and passes. An empty list turns the check off.
            if (!text.empty() && !known.empty() && std::find(known.begin(), known.end(), text) == known.end()) {
                std::string list;
                for (const std::string& n : known) list += (list.empty() ? "" : ", ") + n;
                error = "no sound named \"" + std::string(text) + "\" (there are: " + list + ")";
                return false;
            }
            // Reached only after the check, so a rejected name leaves the field as it was.
            static_cast<SoundRef*>(field)->name = std::string(text);
            return true;
        },
        [](const void* field) { return static_cast<const SoundRef*>(field)->name; },
    };
    return codec;
}

} // namespace sw
