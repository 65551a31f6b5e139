// BannerAdmob: the first network's banner slot ("Banner"). A banner view shows itself once loaded;
// a collapsible request carries "collapsible" ("bottom" or "top") and a fresh UUID each time.
//
// What callers may rely on:
// - IsLoaded: a banner view exists (loaded or not). Show on a slot without a view starts a request.
// - Only the first load waits delayFirstShow seconds (game time, no network wait).
// - onHeightChanged runs (main thread) whenever the banner appears, is hidden, destroyed, or its
//   expanded part closes. BannerHeight() is the view's height in pixels while it is showing, else 0.
#pragma once

#include "ads/BannerSize.h"
#include "ads/admob/AdmodSlotBase.h"

namespace Zelk::Api::Ads {

class BannerAdmob : public AdmodSlotBase {
 public:
  BannerAdmob(std::string adSlotId, BannerSize size, bool collapseable, bool showOnBottom, bool autoShow,
              int64_t delayFirstShow, bool enableLog, Callback onHeightChanged);
  ~BannerAdmob() override;

  std::string AdType() const override { return "Banner"; }
  bool IsLoaded() override;
  void DoRequest() override;
  void DoRequestBannerDelay();
  void Show();
  void Hide() override;
  void Destroy() override;
  void SetCollapsible(bool collapsible) { collapseable = collapsible; }
  float BannerHeight() const;
  bool isBannerShowing() const { return isBannerShowing_; }

  static platform::BannerKind KindFor(BannerSize size);

  // SDK answers (any thread).
  void OnBannerAdLoaded();
  void OnBannerAdClosed();

 private:
  platform::BannerKind bannerSize;
  bool bannerBottom;
  std::atomic<bool> collapseable;
  bool autoShow;
  std::atomic<bool> isBannerShowing_{false};
  int64_t delayFirstShow;
  bool hasView_ = false;
  Callback onHeightChanged;
};

}  // namespace Zelk::Api::Ads
