#pragma once
// On-disk form of the preferences. All numbers are little-endian.
//
//   offset 0   magic       4 bytes "SWPF"
//   offset 4   version     uint32
//   offset 8   length      uint32  bytes of payload that follow the header
//   offset 12  checksum    uint32  CRC-32 of the payload
//   offset 16  payload:    uint32 entry count, then per entry in key order:
//                          uint16 key length, key bytes, int32 value
//
// A reader accepts a file only when every field agrees: the length equals the bytes present, the
// checksum matches, and the entries exactly fill the payload.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sw::prefs_format {

using Values = std::map<std::string, std::int32_t, std::less<>>;

inline constexpr char kMagic[4] = {'S', 'W', 'P', 'F'};
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::size_t kVersionOffset = 4;
inline constexpr std::size_t kLengthOffset = 8;
inline constexpr std::size_t kChecksumOffset = 12;
inline constexpr std::size_t kHeaderBytes = 16;

inline constexpr std::size_t kMaxKeyBytes = 256;
inline constexpr std::size_t kMaxKeys = 1024;
inline constexpr std::size_t kMaxPayloadBytes = 4 + kMaxKeys * (2 + kMaxKeyBytes + 4);
inline constexpr std::size_t kMaxFileBytes = kHeaderBytes + kMaxPayloadBytes;

// Asserts that the values respect kMaxKeys and kMaxKeyBytes; the store guarantees that.
std::string encode(const Values& values);

struct Decoded {
    bool ok = false;
    std::string problem; // why the bytes were refused, as a phrase: "its checksum does not match"
    Values values;
};

Decoded decode(std::string_view bytes);

} // namespace sw::prefs_format
