#pragma once
// An RGBA8 picture in memory: rows top first, straight (not premultiplied) alpha. This is the
// exchange format between the code that makes pictures (sprites, text, PNG files, read-backs)
// and the code that uploads or saves them.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sw::render {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {
        assert(w >= 0 && h >= 0);
    }

    bool empty() const { return width == 0 || height == 0; }

    // (x, y) with y counted from the top row.
    Rgba8 at(int x, int y) const {
        assert(x >= 0 && x < width && y >= 0 && y < height);
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void set(int x, int y, Rgba8 c) {
        assert(x >= 0 && x < width && y >= 0 && y < height);
        std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
};

} // namespace sw::render
