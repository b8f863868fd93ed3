#pragma once
// Pictures that come from outside the game (promotion thumbnails): PNG only, decoded under limits
// so that a hostile file costs at most a bounded amount of memory, and never crashes the game.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// RGBA8, rows top first, straight alpha: the renderer's picture layout.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct PictureDecode {
    Picture picture;
    std::string error;   // empty when the picture was decoded
};

inline constexpr std::uint32_t kMaxPictureSide = 2048;

// Checks the PNG signature and every chunk's checksum, then decodes with libspng; anything else,
// a picture wider or taller than kMaxPictureSide, or a damaged file gives an error text.
PictureDecode decodePicture(std::string_view bytes);

} // namespace sw
