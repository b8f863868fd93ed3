#include "platform/services/picture.h"

#include <memory>

#include <spng.h>

#include "platform/services/crc32.h"
#include "platform/services/log_escape.h"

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

std::uint32_t bigEndian32(std::string_view b) {
    return std::uint32_t(static_cast<unsigned char>(b[0])) << 24 | std::uint32_t(static_cast<unsigned char>(b[1])) << 16 |
           std::uint32_t(static_cast<unsigned char>(b[2])) << 8 | std::uint32_t(static_cast<unsigned char>(b[3]));
}

// The decoder stops reading once it has the pixels, so the checksums of the last data chunk and of
// the end chunk would go unchecked: every chunk up to the end chunk is checked here first. Empty
// when all are sound.
std::string damagedChunk(std::string_view bytes) {
    std::string_view rest = bytes.substr(kPngSignature.size());
    while (!rest.empty()) {
        if (rest.size() < 12) return "is cut short";
        const std::uint32_t length = bigEndian32(rest);
        if (length > rest.size() - 12) return "is cut short";
        const std::string_view typeAndData = rest.substr(4, 4 + length);
        if (crc32(typeAndData) != bigEndian32(rest.substr(8 + length)))
            return "has a damaged " + escapeForLog(typeAndData.substr(0, 4)) + " chunk";
        if (typeAndData.substr(0, 4) == "IEND") break;
        rest.remove_prefix(12 + length);
    }
    return "";
}

} // namespace

PictureDecode decodePicture(std::string_view bytes) {
    if (bytes.substr(0, kPngSignature.size()) != kPngSignature) return failed("is not a PNG file");
    if (const std::string damage = damagedChunk(bytes); !damage.empty()) return failed("could not be decoded: it " + damage);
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
