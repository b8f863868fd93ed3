/*
 * Turns finished downloads into scenario words and back, and plays them to a run in place of real
 * traffic. downloadWords and parseDownload are the two ends of one format, with bytes carried as
 * base64, so a change to one needs the same change in the other. ReplayTransport notes in start()
 * which ids the run asks for, and collect() hands out a recorded result once its id was asked for
 * and its time has come.
 */
#include "platform/runner/recorded_downloads.h"

#include <algorithm>
#include <charconv>

#include "platform/core/engine.h"
#include "platform/services/web_request.h"

namespace sw {

namespace {
// A character's place in this table is its 6-bit value. The array also holds a closing zero, so
// searches stop at 64 characters.
constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four 6-bit digits, with = for each missing
// byte. The two bytes of "Hi", 0x48 0x69, give 0x486900, the digits 18, 6 and 36, and so "SGk=".
// No bytes give an empty string.
std::string base64(const std::uint8_t* bytes, std::size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    for (std::size_t i = 0; i < size; i += 3) {
        const std::uint32_t n = (std::uint32_t(bytes[i]) << 16) | (i + 1 < size ? std::uint32_t(bytes[i + 1]) << 8 : 0) |
                                (i + 2 < size ? bytes[i + 2] : 0);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < size ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < size ? kDigits[n & 63] : '=';
    }
    return out;
}

// Strict inverse of base64(): a length that isn't a multiple of four or a foreign character, line
// breaks included, gives nothing. Empty text is valid and gives an empty body.
std::optional<std::string> fromBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t n = 0;
        int padding = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            const char* at = std::find(kDigits, kDigits + 64, c);
            // Padding may stand only in the last two places of the last group. The shift still
            // happens, so the real digits keep their position: "SGk=" gives 0x486900 again.
            if (c == '=' && i + 4 == text.size() && j >= 2) {
                ++padding;
                n <<= 6;
                continue;
            }
            // Refuses a digit after padding, as in "SG=k".
            if (at == kDigits + 64 || padding) return std::nullopt;
            n = (n << 6) | static_cast<std::uint32_t>(at - kDigits);
        }
        // Each = drops one byte from the end of the group: one leaves two bytes, two leave one.
        out += static_cast<char>((n >> 16) & 255);
        if (padding < 2) out += static_cast<char>((n >> 8) & 255);
        if (padding < 1) out += static_cast<char>(n & 255);
    }
    return out;
}

bool readInt(const std::string& word, int& out) {
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && p == word.data() + word.size();
}
} // namespace

// An error wins over the kind: a failed picture is written as an error, without size or pixels.
std::vector<std::string> downloadWords(Download kind, const TransportResult& result) {
    const std::string id = std::to_string(result.id);
    if (!result.error.empty()) return {"download", id, "error", result.error};
    if (kind == Download::Picture)
        return {"download", id, "picture", std::to_string(result.picture.width), std::to_string(result.picture.height),
                base64(result.picture.rgba.data(), result.picture.rgba.size())};
    return {"download", id, "ok", base64(reinterpret_cast<const std::uint8_t*>(result.body.data()), result.body.size())};
}

// words starts at the ID, without the leading "download" that downloadWords puts in front, because
// the scenario parser has already taken that as the step's name.
std::optional<TransportResult> parseDownload(const std::vector<std::string>& words, std::string& error) {
    TransportResult result;
    const std::string usage = "a download reads \"download ID ok BODY\", \"download ID picture W H RGBA\" or \"download ID error TEXT\"";
    int id = 0;
    if (words.size() < 3 || !readInt(words[0], id) || id < 1) {
        error = usage;
        return std::nullopt;
    }
    result.id = static_cast<std::uint64_t>(id);
    const std::string& outcome = words[1];
    // An empty error text is refused, since a result with an empty error counts as a success.
    if (outcome == "error" && words.size() == 3 && !words[2].empty()) {
        result.error = words[2];
        return result;
    }
    if (outcome == "ok" && words.size() == 3) {
        if (auto body = fromBase64(words[2])) {
            result.body = std::move(*body);
            return result;
        }
        error = "the body of download " + words[0] + " is not base64";
        return std::nullopt;
    }
    if (outcome == "picture" && words.size() == 5) {
        Picture& p = result.picture;
        auto pixels = fromBase64(words[4]);
        // The sides are limited before they are multiplied, and the product is made in size_t.
        // Four bytes go to a pixel, so a 2 x 3 picture needs exactly 24.
        if (readInt(words[2], p.width) && readInt(words[3], p.height) && p.width > 0 && p.height > 0 &&
            p.width <= static_cast<int>(kMaxPictureSide) && p.height <= static_cast<int>(kMaxPictureSide) && pixels &&
            pixels->size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4) {
            p.rgba.assign(pixels->begin(), pixels->end());
            return result;
        }
        error = "the picture of download " + words[0] + " is not W H and W x H x 4 bytes of base64";
        return std::nullopt;
    }
    error = usage;
    return std::nullopt;
}

void ReplayTransport::start(TransportRequest request) { started_.push_back(request.id); }

std::vector<TransportResult> ReplayTransport::collect() {
    // The small margin keeps a rounding difference between the clock and the recorded time from
    // delaying a download by a frame.
    const double now = Engine::current().time().unscaledNow() + 1e-9;
    std::vector<TransportResult> ended;
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        const bool asked = std::find(started_.begin(), started_.end(), it->result.id) != started_.end();
        // A download whose time has passed but which wasn't asked for yet stays in the list, and
        // goes out at the first collect() after its start(). Erasing it on delivery means it is
        // handed out once.
        if (asked && it->at <= now) {
            ended.push_back(std::move(it->result));
            it = downloads_.erase(it);
        } else {
            ++it;
        }
    }
    return ended;
}

} // namespace sw
