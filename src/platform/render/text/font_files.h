#pragma once
// Which font file a pattern such as "DejaVu Sans:bold" names: fontconfig's pick on the desktop;
// in the browser, one of the font files that ship with the game (there are no system fonts).
#include <stdexcept>
#include <string>
#include <utility>

namespace sw::render {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FontFiles {
public:
    FontFiles(); // throws FontError when fontconfig can't start
    ~FontFiles();
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;

    // The file and face index for the pattern. A pattern for a font that is not there gets a
    // similar one rather than failing; FontError only when there is none at all.
    std::pair<std::string, int> find(const std::string& pattern);

private:
    [[maybe_unused]] void* config_ = nullptr; // fontconfig's FcConfig; unused in the browser
};

} // namespace sw::render
