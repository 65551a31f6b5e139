// The ad layer's templates:
//   "LoadingMask/LoadingMask": the process-wide blocker (its look is LoadingMask::BuildTemplate).
//   "RatePopup/RatePopup": the star-rating popup on a canvas above the screens: a framed panel with
//     a title, five stars ("RatePopup/Star0".."Star4", each a button) and a close button
//     ("RatePopup/Close"); no rate button, so the chosen star decides by itself after 1 s.
//   "TestAds/TestAds": the development panel (removes itself without --cheats): five buttons at
//     the left edge ("TestAds/Banner", "HideBanner", "Interstitial", "AOA", "Reward").
//   "Ads/AdNative": the roadside native-ad board the level spawner places off the left road edge:
//     a billboard on two posts with a native-ad view that keeps its default look, standing still
//     until told to run forward (AdsObjectCtrl).
#pragma once

namespace Brinehold::Skyvolt {

constexpr const char* kAdNativePath = "Ads/AdNative";
constexpr const char* kTestAdsPath = "TestAds/TestAds";
constexpr int kRatePopupSortingOrder = 850;   // above the screens, below the loading mask
constexpr int kTestAdsSortingOrder = 820;

// Registers the ad templates (idempotent).
void RegisterAdTemplates();
// In the game scene: the development ad panel when the development aids are on.
void BuildAdObjects();

}  // namespace Brinehold::Skyvolt
