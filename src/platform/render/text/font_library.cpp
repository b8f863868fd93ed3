/*
 * Turns a font pattern and a string into a pixel image through SDL_ttf, with two caches on the
 * way. rasterise() asks font() for an open font, which on a miss asks fontFile() for the path and
 * face, which on a miss does the lookup. File answers are kept for the library's life, while open
 * fonts are bounded and dropped all together.
 */
#include "platform/render/text/font_library.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_ttf.h>

namespace sw::render {
namespace {

// Open fonts are cheap but not free; a UI that animates its font size would otherwise pile up one
// per size.
constexpr std::size_t kMaxOpenFonts = 32;

int ttfAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Centre: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        throw FontError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (const auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

std::string FontLibrary::findFontFile(std::string_view pattern) {
    return fontFile(pattern).first;
}

const std::pair<std::string, int>& FontLibrary::fontFile(std::string_view pattern) {
    const std::string name = pattern.empty() ? std::string(kDefaultFont) : std::string(pattern);
    if (auto it = files_.find(name); it != files_.end()) {
        return it->second;
    }
    // A failed lookup throws before anything is stored, so the same pattern is looked up afresh
    // next time.
    return files_.emplace(name, lookup_.find(name)).first->second;
}

_TTF_Font* FontLibrary::font(const std::string& pattern, int pixelSize) {
    const auto key = std::make_pair(pattern, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    const auto& [path, face] = fontFile(pattern);
    TTF_Font* opened = TTF_OpenFontIndex(path.c_str(), pixelSize, face);
    if (opened == nullptr) {
        throw FontError("cannot open font '" + path + "': " + TTF_GetError());
    }
    // At the bound every cached font is closed, so a pointer from an earlier call is dead after
    // this one. The new font was opened first and isn't in the map yet, so it survives, and a
    // failed open leaves the cache as it was.
    if (fonts_.size() >= kMaxOpenFonts) {
        for (const auto& [k, f] : fonts_) {
            TTF_CloseFont(f);
        }
        fonts_.clear();
    }
    fonts_.emplace(key, opened);
    return opened;
}

Image FontLibrary::rasterise(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return {};
    }
    TTF_Font* f = font(style.font, std::max(style.pixelSize, 1));
    // Alignment is state of the shared font and not part of its key, so it is set again before
    // each rendering.
    TTF_SetFontWrappedAlign(f, ttfAlign(style.align));
    const std::string utf8(text);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(style.wrapWidth, 0)));
    if (rendered == nullptr) {
        throw FontError("cannot rasterise text '" + utf8 + "': " + TTF_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        throw FontError(std::string("cannot convert rasterised text: ") + SDL_GetError());
    }
    Image image(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because a surface's pitch may exceed width * 4, while the
        // image is addressed without padding.
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace sw::render
