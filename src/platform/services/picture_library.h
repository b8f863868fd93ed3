#pragma once
// Downloaded pictures by texture name, for raw images to show ("picture:3"). A picture stays as
// long as the download that brought it is held by someone; the renderer uploads it on first use
// and lets go of it when it is gone. Game thread only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/services/picture.h"

namespace sw {

class PictureLibrary {
public:
    static PictureLibrary& get();
    std::string add(Picture picture);
    void remove(const std::string& name);
    const Picture* find(std::string_view name) const;
    bool isPictureName(std::string_view name) const { return name.substr(0, kPrefix.size()) == kPrefix; }
    void clear() { pictures_.clear(); }

private:
    static constexpr std::string_view kPrefix = "picture:";
    std::map<std::string, Picture, std::less<>> pictures_;
    std::uint64_t next_ = 1;
};

} // namespace sw
