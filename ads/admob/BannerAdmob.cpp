/*
 * Runs a banner slot whose SDK view is rebuilt for each load. DoRequest destroys the old view,
 * waits out the first-show delay if there is one, and DoRequestBannerDelay then creates a view
 * with its listener and loads it. hasView_ tells whether a view exists and isBannerShowing_
 * whether it counts as on screen; BannerHeight needs both. The listeners and the delayed call
 * capture this, so the slot must still exist when they run.
 */
#include "ads/admob/BannerAdmob.h"

#include <map>

#include "core/Excutor.h"
#include "platform/engine/Random.h"

namespace Zelk::Api::Ads {

namespace {

// A version-4 UUID in its standard text form, from a stream of its own (the game's random source
// stays untouched by banner reloads).
std::string NewUuid() {
  // Static, so that a later call continues the stream instead of restarting it and repeating the
  // same id.
  static platform::RandomSource source(0x5eed0bad);
  const char* hex = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 32; ++i) {
    int nibble = static_cast<int>(source.NextU32() & 15u);
    if (i == 12) nibble = 4;
    // Keeps the two low bits and sets the top one, which leaves 8, 9, a or b: a drawn 6 becomes 8
    // | 2, written as a.
    if (i == 16) nibble = 8 | (nibble & 3);
    // The dash goes in before the digit at these positions, giving groups of 8, 4, 4, 4 and 12
    // digits.
    if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
    out += hex[nibble];
  }
  return out;
}

}  // namespace

platform::BannerKind BannerAdmob::KindFor(BannerSize size) {
  switch (size) {
    case BannerSize::SmartBanner: return platform::BannerKind::Smart;
    case BannerSize::Banner_320x50: return platform::BannerKind::Standard;
    case BannerSize::IABBanner_468x60: return platform::BannerKind::IabFull;
    case BannerSize::Leaderboard_728x90: return platform::BannerKind::Leaderboard;
    case BannerSize::AdaptiveBanner:
    case BannerSize::MediumRectangle_300x250:  // no 300x250 mapping: the adaptive banner
      return platform::BannerKind::Adaptive;
  }
  // Reached only by a value outside the enumerators above, such as one cast from an integer.
  return platform::BannerKind::Adaptive;
}

BannerAdmob::BannerAdmob(std::string adSlotId, BannerSize size, bool collapsible, bool showOnBottom, bool show,
                         int64_t delay, bool enableLog, Callback heightChanged)
    : AdmodSlotBase(std::move(adSlotId), enableLog),
      bannerSize(KindFor(size)),
      bannerBottom(showOnBottom),
      collapseable(collapsible),
      autoShow(show),
      delayFirstShow(delay),
      onHeightChanged(std::move(heightChanged)) {
  if (autoShow) Request();
}

BannerAdmob::~BannerAdmob() {
  // Removes the view directly, not through Destroy, which would also hand out onHeightChanged
  // while the slot is going away.
  if (hasView_)
    if (auto* sdk = Sdk()) sdk->DestroyBanner(adSlotId());
}

bool BannerAdmob::IsLoaded() { return hasView_; }

void BannerAdmob::DoRequest() {
  Log("Request starting...");
  Destroy();
  // Destroy cleared the request flag: this load is still under way.
  isRequesting_ = true;
  if (delayFirstShow <= 0) {
    DoRequestBannerDelay();
    return;
  }
  Excutor::Schedule([this] { DoRequestBannerDelay(); }, static_cast<float>(delayFirstShow), false);
}

void BannerAdmob::DoRequestBannerDelay() {
  // Cleared on the first pass: with a delay of 5 the first load waits 5 seconds, and later ones
  // take the direct branch in DoRequest.
  delayFirstShow = 0;
  auto* sdk = Sdk();
  if (!sdk) {
    OnAdFailedToLoad(std::nullopt);
    return;
  }
  platform::BannerListener listener;
  listener.loaded = [this] { OnBannerAdLoaded(); };
  listener.failed = [this](const platform::SdkAdError& e) { OnAdFailedToLoad(e); };
  listener.collapsed = [this] { OnBannerAdClosed(); };
  listener.expanded = [this] { OnAdFullScreenContentOpened(); };
  listener.paid = [this](const platform::SdkPaidEvent& p) { OnAdPaid(AdValue{p.valueMicros, p.currency, p.precision}); };
  // The false is the auto-refresh argument: reloads of this slot come from Request, not from the
  // SDK.
  sdk->CreateBanner(adSlotId(), bannerSize, bannerBottom, false, std::move(listener));
  hasView_ = true;
  std::map<std::string, std::string> extras;
  if (collapseable) {
    const std::string uuid = NewUuid();
    Log("Load collapsible with UUID=" + uuid);
    extras["collapsible"] = bannerBottom ? "bottom" : "top";
    extras["collapsible_request_id"] = uuid;
  }
  sdk->LoadBanner(adSlotId(), extras);
}

void BannerAdmob::OnBannerAdLoaded() {
  OnAdLoaded();
  isBannerShowing_ = true;
  SafeCallback(onHeightChanged);
}

void BannerAdmob::OnBannerAdClosed() {
  Log("OnAdFullScreenContentClosed");
  isBannerShowing_ = false;
  SafeCallback(onHeightChanged);
  // Queued after the height callback, so the owner hears that the banner is gone before the reload
  // starts.
  if (autoShow) SafeCallback([this] { Request(); });
}

void BannerAdmob::Show() {
  if (isBannerShowing_ || !IsAvailable()) return;
  Log("Show Start.");
  isBannerShowing_ = true;
  Sdk()->ShowBanner(adSlotId());
  SafeCallback(onHeightChanged);
}

void BannerAdmob::Hide() {
  if (!hasView_) return;
  isBannerShowing_ = false;
  if (auto* sdk = Sdk()) sdk->HideBanner(adSlotId());
  SafeCallback(onHeightChanged);
}

void BannerAdmob::Destroy() {
  // Without a view nothing is logged or announced, so a repeated call has no effect.
  if (!hasView_) return;
  Log("Destroyed.");
  isBannerShowing_ = false;
  isRequesting_ = false;
  if (auto* sdk = Sdk()) sdk->DestroyBanner(adSlotId());
  hasView_ = false;
  // Handed over last, when both flags are already false, so an owner that reads BannerHeight in
  // the callback gets 0.
  SafeCallback(onHeightChanged);
}

float BannerAdmob::BannerHeight() const {
  if (!hasView_ || !isBannerShowing_) return 0;
  auto* sdk = Sdk();
  return sdk ? sdk->BannerHeight(adSlotId()) : 0;
}

}  // namespace Zelk::Api::Ads
