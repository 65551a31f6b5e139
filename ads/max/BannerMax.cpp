/*
 * Keeps one banner view on the second ad network and follows whether its ad is loaded and showing.
 * CreateView registers a listener whose answers arrive in the handlers here or in MaxSlotBase.
 * DoRequest reuses an existing view and builds one only when there is none. isLoaded_ gates Hide
 * and Destroy, while hasView_ decides whether a view has to be built.
 */
#include "ads/max/BannerMax.h"

#include "core/Excutor.h"

namespace Zelk::Api::Ads {

BannerMax::BannerMax(std::string slotId, BannerSize size, bool showOnBottom, bool show, int64_t delay, bool refresh,
                     bool enableLog, Callback heightChanged)
    : MaxSlotBase(std::move(slotId), enableLog),
      bannerSize(size),
      bannerBottom(showOnBottom),
      autoShow(show),
      autoRefresh(refresh),
      onHeightChanged(std::move(heightChanged)) {
  // With an empty id the constructor neither creates a view nor asks for an ad.
  if (adSlotId().empty()) return;
  CreateView();
  if (!autoShow) return;
  if (delay <= 0)
    Request();
  else
    Excutor::Schedule([this] { Request(); }, static_cast<float>(delay), false);
}

BannerMax::~BannerMax() {
  // Tests hasView_ rather than isLoaded_, so a view whose ad has not loaded is removed too.
  if (hasView_)
    if (auto* sdk = Sdk()) sdk->DestroyBanner(adSlotId());
}

void BannerMax::CreateView() {
  auto* sdk = Sdk();
  if (!sdk) return;
  // Each listener lambda holds its own copy of the id and passes it to the handler with the
  // answer.
  const std::string unit = adSlotId();
  platform::BannerListener l;
  l.loaded = [this, unit] { OnAdLoaded(unit, Info()); };
  l.failed = [this, unit](const platform::SdkAdError& e) { OnAdFailedToLoad(unit, e); };
  l.paid = [this, unit](const platform::SdkPaidEvent& p) { OnAdPaid(unit, Info(&p)); };
  l.expanded = [this, unit] { OnAdFullScreenContentOpened(unit, Info()); };
  l.collapsed = [this, unit] { OnAdFullScreenContentClosed(unit, Info()); };
  const platform::BannerKind kind =
      bannerSize == BannerSize::AdaptiveBanner ? platform::BannerKind::Adaptive : platform::BannerKind::Standard;
  sdk->CreateBanner(unit, kind, bannerBottom, autoRefresh, std::move(l));
  hasView_ = true;
}

void BannerMax::DoRequest() {
  if (!hasView_) {
    CreateView();  // after Destroy: a new view (auto-refresh loads it by itself)
    if (autoRefresh) return;
  }
  // An existing view with auto-refresh needs no load call. Without auto-refresh, a new view and an
  // old one both go on to LoadBanner.
  if (autoRefresh) return;
  if (auto* sdk = Sdk()) sdk->LoadBanner(adSlotId(), {});
}

void BannerMax::OnAdLoaded(const std::string& adUnitId, const MaxAdInfo& ad) {
  MaxSlotBase::OnAdLoaded(adUnitId, ad);
  isLoaded_ = true;
  isBannerShowing_ = true;
  // Handed over after both flags are set, so BannerHeight no longer returns its hidden-banner 0
  // when the owner reads it.
  SafeCallback(onHeightChanged);
}

// Unlike OnAdLoaded, this does not call the base version: it resets the banner's own state, and
// with autoShow a new Request follows the height callback.
void BannerMax::OnAdFullScreenContentClosed(const std::string& adUnitId, const MaxAdInfo&) {
  Log("OnAdFullScreenContentClosed");
  isLoaded_ = false;
  isBannerShowing_ = false;
  SafeCallback(onHeightChanged);
  if (autoShow) SafeCallback([this] { Request(); });
}

void BannerMax::Show() {
  if (isBannerShowing_ || !IsAvailable()) return;
  Log("Show Start.");
  isBannerShowing_ = true;
  if (auto* sdk = Sdk()) sdk->ShowBanner(adSlotId());
  SafeCallback(onHeightChanged);
}

void BannerMax::Hide() {
  if (!isLoaded_) return;
  // isLoaded_ stays true, so a hidden banner still counts as loaded and Show can bring it back.
  isBannerShowing_ = false;
  if (auto* sdk = Sdk()) sdk->HideBanner(adSlotId());
  SafeCallback(onHeightChanged);
}

void BannerMax::Destroy() {
  if (!isLoaded_) return;
  Log("Destroyed.");
  isBannerShowing_ = false;
  isRequesting_ = false;
  isLoaded_ = false;
  if (auto* sdk = Sdk()) sdk->DestroyBanner(adSlotId());
  // Makes the next DoRequest build a new view instead of loading into the removed one.
  hasView_ = false;
  SafeCallback(onHeightChanged);
}

float BannerMax::BannerHeight() const {
  if (!isBannerShowing_) return 0;
  auto* sdk = Sdk();
  if (!sdk) return 0;
  // The adaptive height is asked for without a slot id; for other sizes the SDK is asked about
  // this slot's own banner.
  return bannerSize == BannerSize::AdaptiveBanner ? sdk->AdaptiveBannerHeight() : sdk->BannerHeight(adSlotId());
}

}  // namespace Zelk::Api::Ads
