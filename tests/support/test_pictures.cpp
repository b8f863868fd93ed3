/*
 * Builds test bodies wholly in memory: one function encodes a single-colour picture with libspng,
 * the other wraps bytes in gzip with zlib, and neither keeps state between calls.
 */
#include "support/test_pictures.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <spng.h>
#include <zlib.h>

namespace sw::test {

std::string pngBytes(int width, int height) {
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    // Makes the encoder collect its output in memory, which spng_get_png_buffer hands over below.
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(ctx.get(), &header);
    // Four bytes per RGBA pixel, so 3 x 2 needs 24; widening first keeps the product in size_t.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 250;
        pixels[i + 1] = 180;
        pixels[i + 2] = 40;
        pixels[i + 3] = 255;
    }
    if (spng_encode_image(ctx.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0)
        throw std::runtime_error("the test picture did not encode");
    std::size_t size = 0;
    int error = 0;
    void* png = spng_get_png_buffer(ctx.get(), &size, &error);
    std::string out(static_cast<const char*>(png), size);
    // The buffer now belongs to the caller, so it is released once copied.
    std::free(png);
    return out;
}

std::string gzipBytes(const std::string& bytes) {
    z_stream z{};
    // Adding 16 to the 15-bit window selects a gzip wrapper instead of zlib's.
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // Sized for the worst case, so one Z_FINISH call can write everything before the trim to
    // total_out.
    std::string out(deflateBound(&z, bytes.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

} // namespace sw::test
