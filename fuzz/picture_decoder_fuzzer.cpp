// Fuzzes the decoder of downloaded pictures: anything that is not a PNG within the limits is an
// error, never a crash, and a decoded picture is exactly as large as it says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const sw::PictureDecode d = sw::decodePicture(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!d.error.empty()) return 0;
    const sw::Picture& p = d.picture;
    if (p.width < 1 || p.height < 1 || p.width > 2048 || p.height > 2048) std::abort();
    if (p.rgba.size() != static_cast<std::size_t>(p.width) * p.height * 4) std::abort();
    return 0;
}
