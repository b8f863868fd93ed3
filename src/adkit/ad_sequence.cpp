/*
 * Converts an ad sequence row between its one-line scene text and the AdSequence struct.
 * parseAdSequence cuts the text at semicolons, gives the first part to parseRotation and the
 * others to parseSetting, and both look names up through network. print writes the same form back,
 * and adSequenceCodec hands the two directions to the type system. A failing step returns false
 * with a message in error.
 */
#include "adkit/ad_sequence.h"

#include <algorithm>
#include <string>

namespace sw {

namespace {
// Strips spaces and tabs but not line breaks. The result is a view into the caller's text, so that
// text must outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool network(std::string_view name, AdNetwork& out, std::string& error) {
    const auto& names = adNetworkNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        error = "\"" + std::string(name) + "\" is not an ad network (EMPTY, ADMOBINTERSTITIAL, ADMOBHOUSEINTERSTITIAL, "
                "QUENZOINTERSTITIAL or ADMOBREWARDEDVIDEO)";
        return false;
    }
    // The position in the name table is the enumeration value: "ADMOBHOUSEINTERSTITIAL" is found
    // at index 2 and becomes value 2. The match is exact, including case.
    out = static_cast<AdNetwork>(it - names.begin());
    return true;
}

bool parseRotation(std::string_view text, std::vector<AdNetwork>& out, std::string& error) {
    out.clear();
    text = trimmed(text);
    while (!text.empty()) {
        // Without a comma, find returns npos, and min turns that into the end of the text, so the
        // last name needs no special case.
        const std::size_t comma = std::min(text.find(','), text.size());
        AdNetwork n{};
        if (!network(trimmed(text.substr(0, comma)), n, error)) return false;
        out.push_back(n);
        // A trailing comma is accepted, because nothing is left after it and the loop ends. In
        // "EMPTY,,EMPTY" the second name is empty and is refused.
        text = comma < text.size() ? trimmed(text.substr(comma + 1)) : std::string_view{};
    }
    return true;
}

// Settings may come in any order, and a repeated key overwrites the earlier value.
bool parseSetting(std::string_view part, AdSequence& s, std::string& error) {
    const std::size_t colon = part.find(':');
    if (colon == std::string_view::npos) {
        error = "\"" + std::string(trimmed(part)) + "\" should be failOver: NETWORK, failOver2: NETWORK or skipFirst: true|false";
        return false;
    }
    const std::string_view key = trimmed(part.substr(0, colon)), value = trimmed(part.substr(colon + 1));
    if (key == "failOver") return network(value, s.failOver, error);
    if (key == "failOver2") return network(value, s.failOver2, error);
    if (key == "skipFirst") {
        if (value == "true" || value == "false") {
            s.skipFirst = value == "true";
            return true;
        }
        error = "skipFirst is true or false, not \"" + std::string(value) + "\"";
        return false;
    }
    error = "unknown setting \"" + std::string(key) + "\" in an ad sequence (failOver, failOver2, skipFirst)";
    return false;
}

bool parseAdSequence(std::string_view text, AdSequence& out, std::string& error) {
    AdSequence s;
    std::size_t start = 0;
    bool first = true;
    // The test is <= so that empty text still yields one part, an empty rotation. It also means
    // that a closing semicolon yields an empty last part, which parseSetting refuses for lack of a
    // colon.
    while (start <= text.size()) {
        const std::size_t semicolon = std::min(text.find(';', start), text.size());
        const std::string_view part = text.substr(start, semicolon - start);
        if (first ? !parseRotation(part, s.adSequence, error) : !parseSetting(part, s, error)) return false;
        first = false;
        start = semicolon + 1;
    }
    // Assigned after every part has parsed, so a failure leaves the caller's row untouched.
    // Success replaces the whole row, which puts count and isFirst back to their defaults.
    out = s;
    return true;
}

// Writes all three settings even when they hold defaults; count and isFirst are run-time state and
// are left out. An empty rotation gives text starting with "; failOver: ", which parses back to an
// empty rotation.
std::string print(const AdSequence& s) {
    std::string text;
    for (std::size_t i = 0; i < s.adSequence.size(); ++i) text += (i ? ", " : "") + adNetworkName(s.adSequence[i]);
    text += "; failOver: " + adNetworkName(s.failOver) + "; failOver2: " + adNetworkName(s.failOver2);
    text += std::string("; skipFirst: ") + (s.skipFirst ? "true" : "false");
    return text;
}
} // namespace

const CustomFieldCodec& adSequenceCodec() {
    // Static because FieldTraits stores the codec's address, which has to stay valid after this
    // call.
    static const CustomFieldCodec codec{
        "ad sequence",
        [](void* field, std::string_view text, std::string& error) {
            return parseAdSequence(text, *static_cast<AdSequence*>(field), error);
        },
        [](const void* field) { return print(*static_cast<const AdSequence*>(field)); }};
    return codec;
}

} // namespace sw
