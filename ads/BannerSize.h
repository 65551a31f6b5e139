// BannerSize: the banner size a settings asset asks for (stored as its number in the asset).
#pragma once

#include <cstdint>

namespace Zelk::Api::Ads {

enum class BannerSize : int32_t {
  AdaptiveBanner = 0,
  SmartBanner = 1,
  Banner_320x50 = 2,
  MediumRectangle_300x250 = 3,
  IABBanner_468x60 = 4,
  Leaderboard_728x90 = 5,
};

}  // namespace Zelk::Api::Ads
