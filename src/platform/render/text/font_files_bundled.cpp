// The browser has no system fonts to search: the page's file system holds the game's own, from
// fonts-dejavu-core, under /fonts. Every family is DejaVu Sans there; a style asking for bold
// gets the bold face, anything else the regular one, as fontconfig would fall back.
#include "platform/render/text/font_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace sw::render {
namespace {
constexpr const char* kFontFolder = "/fonts/";

bool asksForBold(std::string pattern) {
    std::transform(pattern.begin(), pattern.end(), pattern.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t styles = pattern.find(':');
    return styles != std::string::npos && pattern.find("bold", styles) != std::string::npos;
}
} // namespace

FontFiles::FontFiles() = default;
FontFiles::~FontFiles() = default;

std::pair<std::string, int> FontFiles::find(const std::string& pattern) {
    std::string path = std::string(kFontFolder) + (asksForBold(pattern) ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    if (!std::filesystem::exists(path)) throw FontError("no font for '" + pattern + "': " + path + " is not in the page's files");
    return {std::move(path), 0};
}

} // namespace sw::render
