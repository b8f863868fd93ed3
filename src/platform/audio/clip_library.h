#pragma once
// The game's clips, synthesized once when the library is made and shared by name afterwards.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"

namespace sw::audio {

class ClipLibrary {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x5173'7e40'2b1dull;

    explicit ClipLibrary(std::uint64_t seed = kDefaultSeed);

    // Null when there is no clip by that name (names are exact: "engine", not "Engine").
    ClipPtr find(std::string_view name) const;
    // As find, but an unknown name throws std::out_of_range naming it and the known ones: scene
    // files name clips, so a typo there should say what went wrong.
    ClipPtr get(std::string_view name) const;

    std::vector<std::string> names() const;

private:
    std::vector<ClipPtr> clips_;
};

} // namespace sw::audio
