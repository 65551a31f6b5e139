// BannerMax: the second network's banner slot ("Banner"). The banner view is created with the slot;
// with auto-refresh the SDK loads and refreshes it by itself, otherwise Request loads it.
//
// What callers may rely on:
// - A loaded banner is shown (isBannerShowing) without a further Show.
// - Destroy removes the view and forgets the loaded banner; the next Show (or Request) creates a
//   new view and loads it, so destroy-then-show gives a fresh banner as with the first network.
// - Any size other than AdaptiveBanner switches adaptive sizing off (a standard banner).
// - BannerHeight() is the shown banner's height in pixels, else 0.
#pragma once

#include "ads/BannerSize.h"
#include "ads/max/MaxSlotBase.h"

namespace Zelk::Api::Ads {

class BannerMax : public MaxSlotBase {
 public:
  BannerMax(std::string adSlotId, BannerSize size, bool showOnBottom, bool autoShow, int64_t delayFirstShow,
            bool autoRefresh, bool enableLog, Callback onHeightChanged);
  ~BannerMax() override;

  std::string AdType() const override { return "Banner"; }
  bool IsLoaded() override { return isLoaded_; }
  void DoRequest() override;
  void Show();
  void Hide() override;
  void Destroy() override;
  float BannerHeight() const;
  bool isBannerShowing() const { return isBannerShowing_; }

  void OnAdLoaded(const std::string& adUnitId, const MaxAdInfo& ad) override;
  void OnAdFullScreenContentClosed(const std::string& adUnitId, const MaxAdInfo& ad) override;

 private:
  void CreateView();

  BannerSize bannerSize;
  bool bannerBottom;
  bool autoShow;
  bool autoRefresh;
  std::atomic<bool> isBannerShowing_{false};
  std::atomic<bool> isLoaded_{false};
  bool hasView_ = false;
  Callback onHeightChanged;
};

}  // namespace Zelk::Api::Ads
