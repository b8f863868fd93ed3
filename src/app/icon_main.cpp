// sitework-icon SIZE FILE: the game's icon as a PNG, for the desktop and the software centres: the
// tower crane pictogram on the blue of the main menu. Made at build time from the pictures the
// game draws itself, so there is no picture file to keep in step with them.
#include <charconv>
#include <iostream>
#include <string>

#include "platform/render/image.h"
#include "platform/render/screenshot.h"
#include "platform/render/sprites/sprites.h"

namespace {
// Straight-alpha "over": the crane on the tile.
sw::render::Rgba8 over(sw::render::Rgba8 top, sw::render::Rgba8 below) {
    const float a = top.a / 255.0f, b = below.a / 255.0f;
    const float out = a + b * (1 - a);
    if (out <= 0) return {};
    auto mix = [&](std::uint8_t t, std::uint8_t u) {
        return static_cast<std::uint8_t>((t * a + u * b * (1 - a)) / out + 0.5f);
    };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), static_cast<std::uint8_t>(out * 255 + 0.5f)};
}
} // namespace

int main(int argc, char** argv) {
    int size = 0;
    const std::string sizeText = argc == 3 ? argv[1] : "";
    auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (argc != 3 || error != std::errc() || end != sizeText.data() + sizeText.size() || size < 16 || size > 1024) {
        std::cerr << "usage: sitework-icon SIZE FILE   (SIZE in pixels, 16 to 1024)\n";
        return 2;
    }
    using namespace sw::render;
    // The menu's button tile, in the menu's blue, with a margin as icon themes expect.
    const Image tile = sprites::make("panel", size);
    const int inset = size / 8;
    const Image crane = sprites::make("crane", size - 2 * inset);
    const Rgba8 blue{0x2d, 0x6c, 0xdf, 0xff};
    Image icon(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgba8 c = tile.at(x, y);
            c = {static_cast<std::uint8_t>(blue.r * c.r / 255), static_cast<std::uint8_t>(blue.g * c.g / 255),
                 static_cast<std::uint8_t>(blue.b * c.b / 255), c.a};
            if (x >= inset && y >= inset && x < size - inset && y < size - inset) c = over(crane.at(x - inset, y - inset), c);
            icon.set(x, y, c);
        }
    try {
        writePng(argv[2], icon);
    } catch (const std::exception& e) {
        std::cerr << "sitework-icon: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
