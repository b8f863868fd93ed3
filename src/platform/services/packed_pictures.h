#pragma once
// The pictures that ship with the game, drawn when it was built (a level's goal for its briefing):
// NAME.png in one folder, shown by raw images that name them (`picture: level-1-goal`). The names
// are the folder's, so that a scene naming a picture that was never drawn fails to load; a
// picture is read and decoded when a renderer first asks for it. Game thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/picture.h"

namespace sw {

class PackedPictures {
public:
    static PackedPictures& get();

    // Lists the folder's pictures (none when it is missing).
    void useFolder(std::filesystem::path folder);
    const std::vector<std::string>& names() const { return names_; }
    // The picture NAME, decoded; nothing, said on standard error, when it is not one of the
    // names or its file can't be read or decoded.
    std::optional<Picture> load(std::string_view name) const;
    // How renderers tell a packed picture's texture from a sprite's: "packed:NAME", written into
    // `buffer` (its storage reused, so that a picture shown every frame allocates nothing).
    static std::string_view textureName(std::string_view name, std::string& buffer) {
        return buffer.assign(kPrefix).append(name);
    }
    static bool isTextureName(std::string_view texture) { return texture.substr(0, kPrefix.size()) == kPrefix; }
    static std::string_view pictureOf(std::string_view texture) { return texture.substr(kPrefix.size()); }

private:
    static constexpr std::string_view kPrefix = "packed:";
    std::filesystem::path folder_;
    std::vector<std::string> names_;
};

} // namespace sw
