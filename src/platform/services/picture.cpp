#include "platform/services/picture.h"

#include <memory>

#include <spng.h>

namespace sw {
namespace {

struct ContextFreer {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
// Text and other ancillary chunks are of no use to a thumbnail; a file that carries megabytes of
// them is refused rather than buffered.
constexpr std::size_t kMaxChunkBytes = 1u << 20;
constexpr std::size_t kMaxChunkCacheBytes = 4u << 20;

PictureDecode failed(std::string why) { return {{}, "the picture " + std::move(why)}; }

} // namespace

PictureDecode decodePicture(std::string_view bytes) {
    if (bytes.substr(0, kPngSignature.size()) != kPngSignature) return failed("is not a PNG file");
    std::unique_ptr<spng_ctx, ContextFreer> ctx(spng_ctx_new(0));
    if (!ctx) return failed("could not be decoded: out of memory");
    spng_set_image_limits(ctx.get(), kMaxPictureSide, kMaxPictureSide);
    spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxChunkCacheBytes);
    // A damaged checksum on a thumbnail is a damaged thumbnail, never a reason to read on.
    spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    int rc = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
    spng_ihdr header{};
    if (rc == 0) rc = spng_get_ihdr(ctx.get(), &header);
    if (rc == SPNG_EWIDTH || rc == SPNG_EHEIGHT || rc == SPNG_EUSER_WIDTH || rc == SPNG_EUSER_HEIGHT)
        return failed("is larger than " + std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide));
    std::size_t size = 0;
    if (rc == 0) rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size);
    if (rc != 0) return failed(std::string("could not be decoded: ") + spng_strerror(rc));
    PictureDecode out;
    out.picture.width = static_cast<int>(header.width);
    out.picture.height = static_cast<int>(header.height);
    out.picture.rgba.resize(size);
    rc = spng_decode_image(ctx.get(), out.picture.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (rc != 0) return failed(std::string("could not be decoded: ") + spng_strerror(rc));
    return out;
}

} // namespace sw
