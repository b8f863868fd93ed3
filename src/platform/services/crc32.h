#pragma once
// CRC-32 (IEEE 802.3, the zlib/PNG variant) used to detect damaged files.
#include <cstdint>
#include <string_view>

namespace sw {

std::uint32_t crc32(std::string_view bytes);

} // namespace sw
