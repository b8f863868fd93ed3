#pragma once
// The networks an ad sequence rotates through, and the banner sizes, as scene data names them.
#include <string>
#include <vector>

#include "platform/services/ad_service.h"

namespace sw {

enum class AdNetwork : int {
    EMPTY = 0,
    ADMOBINTERSTITIAL = 1,
    ADMOBHOUSEINTERSTITIAL = 2,
    QUENZOINTERSTITIAL = 3,
    ADMOBREWARDEDVIDEO = 4,
};

enum class BannerSize : int { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4 };

const std::vector<std::string>& adNetworkNames();
const std::vector<std::string>& bannerSizeNames();
const std::vector<std::string>& anchorNames();
// The enumeration name ("QUENZOINTERSTITIAL"); a value outside the enumeration in decimal.
std::string adNetworkName(AdNetwork network);
// The service's standard size for a banner size: Banner 320x50, MediumRectangle 300x250,
// IABBanner 468x60, Leaderboard 728x90, SmartBanner full width.
ads::Size bannerAdSize(BannerSize size);
bool isBannerSize(BannerSize size);

} // namespace sw
