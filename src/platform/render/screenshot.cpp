/*
 * Writes and reads PNG files through libspng, reporting file and codec errors as PngError with the
 * path and the reason. writePng drops the alpha channel when the picture is fully opaque; readPng
 * hands back four bytes a pixel, whichever form the file has. Both hold the FILE and the codec
 * context in unique_ptrs declared in that order, so the context is freed before the file it uses
 * is closed, on a throw as well.
 */
#include "platform/render/screenshot.h"

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <spng.h>

namespace sw::render {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
struct ContextFreer {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
using Context = std::unique_ptr<spng_ctx, ContextFreer>;

[[noreturn]] void fail(const std::string& what, const std::string& path, const std::string& why) {
    throw PngError("cannot " + what + " PNG '" + path + "': " + why);
}

} // namespace

void writePng(const std::string& path, const Image& image) {
    if (image.empty()) {
        fail("write", path, "the image is empty");
    }
    assert(image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4);
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        fail("write", path, std::strerror(errno));
    }
    // A picture with nothing see-through in it (a screenshot, a picture of a scene) goes without
    // its alpha channel: a file that much smaller, and read back the same.
    std::vector<std::uint8_t> rgb;
    bool opaque = true;
    // Alpha is the fourth byte of a pixel, so the scan starts at 3 and steps by 4; it stops at the
    // first value other than 255.
    for (std::size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
    if (opaque) {
        rgb.reserve(image.rgba.size() / 4 * 3);
        // The end of the range is not copied, so this takes the bytes at i, i + 1 and i + 2 and
        // leaves out the alpha: a 2 by 2 picture goes from 16 bytes to 12.
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) rgb.insert(rgb.end(), &image.rgba[i], &image.rgba[i + 3]);
    }
    const std::vector<std::uint8_t>& pixels = opaque ? rgb : image.rgba;
    Context ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(image.width);
    header.height = static_cast<std::uint32_t>(image.height);
    header.bit_depth = 8;
    header.color_type = opaque ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    int rc = spng_set_png_file(ctx.get(), file.get());
    if (rc == 0) {
        rc = spng_set_ihdr(ctx.get(), &header);
    }
    if (rc == 0) {
        rc = spng_encode_image(ctx.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    }
    if (rc != 0) {
        fail("write", path, spng_strerror(rc));
    }
    ctx.reset(); // flushes into the file before it closes
    // Written bytes can still sit in the stdio buffer, and the closer ignores what fclose returns,
    // so an error such as a full disk has to be caught here.
    if (std::fflush(file.get()) != 0) {
        fail("write", path, std::strerror(errno));
    }
}

Image readPng(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        fail("read", path, std::strerror(errno));
    }
    Context ctx(spng_ctx_new(0));
    constexpr std::uint32_t kLargestSide = 16384; // keeps a damaged file from asking for gigabytes
    spng_set_image_limits(ctx.get(), kLargestSide, kLargestSide);
    spng_set_png_file(ctx.get(), file.get());
    spng_ihdr header{};
    std::size_t size = 0;
    int rc = spng_get_ihdr(ctx.get(), &header);
    if (rc == 0) {
        rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size);
    }
    if (rc != 0) {
        fail("read", path, spng_strerror(rc));
    }
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    // SPNG_DECODE_TRNS applies the file's transparency chunk; without it, pixels marked
    // see-through that way would come back opaque.
    rc = spng_decode_image(ctx.get(), image.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (rc != 0) {
        fail("read", path, spng_strerror(rc));
    }
    return image;
}

} // namespace sw::render
