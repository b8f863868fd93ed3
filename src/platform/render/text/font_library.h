#pragma once
// Fonts found by pattern (font_files.h) and rasterised with SDL_ttf. Glyphs come out white so the
// renderer can tint them to any colour without rasterising again.
#include "platform/render/image.h"
#include "platform/render/render_frame.h"
#include "platform/render/text/font_files.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

struct _TTF_Font;

namespace sw::render {

inline constexpr std::string_view kDefaultFont = "DejaVu Sans";

struct TextStyle {
    std::string font;   // fontconfig pattern; empty: kDefaultFont
    int pixelSize = 24; // pixels per em
    TextAlign align = TextAlign::Left; // of the lines within the block
    int wrapWidth = 0;  // pixels; 0: break only at '\n'
};

class FontLibrary {
public:
    FontLibrary(); // throws FontError when the font lookup or SDL_ttf can't start
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file fontconfig picks for a pattern such as "DejaVu Sans:bold". Fontconfig falls
    // back to a similar font rather than failing; FontError only when it has none at all.
    std::string findFontFile(std::string_view pattern);
    // The text as white glyphs with straight alpha, as small as the text. Empty text gives an
    // empty image.
    Image rasterise(std::string_view text, const TextStyle& style);

private:
    const std::pair<std::string, int>& fontFile(std::string_view pattern); // file and face index
    _TTF_Font* font(const std::string& pattern, int pixelSize);

    FontFiles lookup_;
    std::map<std::string, std::pair<std::string, int>, std::less<>> files_; // pattern -> file, face
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;               // (pattern, size)
};

} // namespace sw::render
