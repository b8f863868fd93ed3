/*
 * Holds the name tables for networks, banner sizes and anchors, and turns enumeration values into
 * names and ad sizes. A network's position in its table must equal its enumeration value, because
 * adNetworkName indexes by value and the ad sequence parser turns a position back into a value.
 */
#include "adkit/ad_network.h"

namespace sw {

const std::vector<std::string>& adNetworkNames() {
    static const std::vector<std::string> names{"EMPTY", "ADMOBINTERSTITIAL", "ADMOBHOUSEINTERSTITIAL",
                                                "QUENZOINTERSTITIAL", "ADMOBREWARDEDVIDEO"};
    return names;
}

const std::vector<std::string>& bannerSizeNames() {
    static const std::vector<std::string> names{"Banner", "MediumRectangle", "IABBanner", "Leaderboard", "SmartBanner"};
    return names;
}

const std::vector<std::string>& anchorNames() {
    static const std::vector<std::string> names{"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"};
    return names;
}

std::string adNetworkName(AdNetwork network) {
    const auto value = static_cast<int>(network);
    // Value 3 gives "QUENZOINTERSTITIAL", while 7 is past the table's five entries and gives "7".
    if (value >= 0 && static_cast<std::size_t>(value) < adNetworkNames().size()) return adNetworkNames()[value];
    return std::to_string(value);
}

// The name table sets the range: 4 passes and 5 does not, so a new size needs its name there too.
bool isBannerSize(BannerSize size) {
    const auto value = static_cast<int>(size);
    return value >= 0 && static_cast<std::size_t>(value) < bannerSizeNames().size();
}

ads::Size bannerAdSize(BannerSize size) {
    switch (size) {
    case BannerSize::Banner: return {320, 50, false};
    case BannerSize::MediumRectangle: return {300, 250, false};
    case BannerSize::IABBanner: return {468, 60, false};
    case BannerSize::Leaderboard: return {728, 90, false};
    case BannerSize::SmartBanner: break;
    }
    // SmartBanner ends here, and so does a value outside the enumeration: no fixed width or
    // height, with the third member set instead.
    return {0, 0, true};
}

} // namespace sw
