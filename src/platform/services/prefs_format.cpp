/*
 * Converts a set of preferences to its on-disk bytes and back. encode builds the payload first,
 * because the header in front of it needs the payload's length and checksum. decode checks the
 * header fields in order, then lets decodeEntries parse the payload; the first check that fails
 * ends the work with a phrase and no values.
 */
#include "platform/services/prefs_format.h"

#include "platform/services/crc32.h"

#include <cassert>
#include <cstring>

namespace sw::prefs_format {
namespace {

void putU16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void putU32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

std::uint32_t getU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    // Starts at the highest byte: 01 02 00 00 gives 0x0201, which is 513. The caller must have
    // checked that four bytes remain.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

std::uint16_t getU16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

Decoded refuse(std::string problem) {
    Decoded d;
    d.problem = std::move(problem);
    return d;
}

// On false, values may be partly filled; decode drops them by returning a fresh Decoded.
bool decodeEntries(std::string_view payload, Values& values) {
    if (payload.size() < 4) return false;
    std::uint32_t count = getU32(payload, 0);
    if (count > kMaxKeys) return false;
    std::size_t at = 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (payload.size() - at < 2) return false;
        std::size_t keyBytes = getU16(payload, at);
        at += 2;
        // Key and value are checked together, so a 5-byte key needs 9 bytes left. at never passes
        // the end of the payload, so the subtraction can't wrap.
        if (keyBytes > kMaxKeyBytes || payload.size() - at < keyBytes + 4) return false;
        std::string key(payload.substr(at, keyBytes));
        at += keyBytes;
        auto value = static_cast<std::int32_t>(getU32(payload, at));
        at += 4;
        if (!values.emplace(std::move(key), value).second) return false; // duplicate key
    }
    // Bytes left over after the last entry make the payload malformed too.
    return at == payload.size();
}

} // namespace

std::string encode(const Values& values) {
    assert(values.size() <= kMaxKeys);
    std::string payload;
    putU32(payload, static_cast<std::uint32_t>(values.size()));
    for (const auto& [key, value] : values) {
        assert(key.size() <= kMaxKeyBytes);
        putU16(payload, static_cast<std::uint16_t>(key.size()));
        payload += key;
        // Negative values travel as two's complement: -1 is stored as FF FF FF FF, and the cast in
        // decodeEntries turns it back.
        putU32(payload, static_cast<std::uint32_t>(value));
    }
    std::string out(kMagic, sizeof kMagic);
    putU32(out, kVersion);
    putU32(out, static_cast<std::uint32_t>(payload.size()));
    putU32(out, crc32(payload));
    return out + payload;
}

Decoded decode(std::string_view bytes) {
    if (bytes.empty()) return refuse("it is empty");
    if (bytes.size() < kHeaderBytes) return refuse("it is shorter than its header");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return refuse("it does not start with the preferences marker");
    std::uint32_t version = getU32(bytes, kVersionOffset);
    // A higher number gets its own phrase; 0 falls through to the next check.
    if (version > kVersion)
        return refuse("it was written by a newer version of the game (format " + std::to_string(version) + ")");
    if (version != kVersion) return refuse("it has an unknown format number " + std::to_string(version));
    std::uint32_t length = getU32(bytes, kLengthOffset);
    if (length > kMaxPayloadBytes)
        return refuse("its header claims an impossible length of " + std::to_string(length) + " bytes");
    // Can't wrap, since the size was compared with kHeaderBytes above.
    std::size_t present = bytes.size() - kHeaderBytes;
    if (present != length)
        return refuse("it holds " + std::to_string(present) + " bytes of data but its header says " +
                      std::to_string(length));
    std::string_view payload = bytes.substr(kHeaderBytes);
    if (crc32(payload) != getU32(bytes, kChecksumOffset)) return refuse("its checksum does not match");
    Decoded d;
    if (!decodeEntries(payload, d.values)) return refuse("its entries are malformed");
    d.ok = true;
    return d;
}

} // namespace sw::prefs_format
