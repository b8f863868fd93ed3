#include "platform/audio/sound_ref.h"

#include <algorithm>

namespace sw {

namespace {
std::vector<std::string>& knownSounds() {
    static std::vector<std::string> names;
    return names;
}

std::vector<std::string>& knownMusic() {
    static std::vector<std::string> names;
    return names;
}

std::vector<std::string>& knownLines() {
    static std::vector<std::string> names;
    return names;
}

// False, with the names there are in `error`, when `text` names none of `known`.
bool known(std::string_view text, const std::vector<std::string>& known, const char* what, std::string& error) {
    if (text.empty() || known.empty() || std::find(known.begin(), known.end(), text) != known.end()) return true;
    error = std::string("no ") + what + " named \"" + std::string(text) + "\"";
    // A short list helps find a typo; the many spoken lines are better looked up in their file.
    if (known.size() > 20) return false;
    std::string list;
    for (const std::string& n : known) list += (list.empty() ? "" : ", ") + n;
    error += " (there are: " + list + ")";
    return false;
}
constexpr char kSound[] = "sound";
constexpr char kMusic[] = "music";
constexpr char kLine[] = "spoken line";

// A field holding a name out of the `Known` ones (any name while none are known).
template <class Ref, std::vector<std::string>& (*Known)(), const char* What> const CustomFieldCodec& namedCodec() {
    static const CustomFieldCodec codec{
        What,
        [](void* field, std::string_view text, std::string& error) {
            if (!known(text, Known(), What, error)) return false;
            static_cast<Ref*>(field)->name = std::string(text);
            return true;
        },
        [](const void* field) { return static_cast<const Ref*>(field)->name; },
    };
    return codec;
}
} // namespace

void setKnownSoundNames(std::vector<std::string> names) { knownSounds() = std::move(names); }
void setKnownMusicNames(std::vector<std::string> names) { knownMusic() = std::move(names); }
void setKnownLineNames(std::vector<std::string> names) { knownLines() = std::move(names); }

const CustomFieldCodec& soundCodec() { return namedCodec<SoundRef, knownSounds, kSound>(); }
const CustomFieldCodec& musicCodec() { return namedCodec<MusicRef, knownMusic, kMusic>(); }
const CustomFieldCodec& lineCodec() { return namedCodec<LineRef, knownLines, kLine>(); }

} // namespace sw
