/*
 * Turns the SDK's events into slot state and callbacks to the slot's owner. Each handler drops
 * foreign ad units, logs, then passes its callback work to SafeCallback(). A failed load, a failed
 * show and a close all end in Request(), which keeps the slot supplied, while a successful load
 * resets the retry count. ShowListener() ties one show to these handlers.
 */
#include "ads/max/MaxSlotBase.h"

#include <fmt/format.h>

namespace Zelk::Api::Ads {

// Name "NO_FILL" with message "No ads" gives "NO_FILL_No ads".
std::string MaxSlotBase::ErrorText(const std::optional<platform::SdkAdError>& error) {
  return error ? fmt::format("{}_{}", error->name, error->message) : "UNKNOW";
}

// Without a paid event only the ad unit is filled in; network name and revenue keep MaxAdInfo's
// defaults.
MaxAdInfo MaxSlotBase::Info(const platform::SdkPaidEvent* paid) const {
  MaxAdInfo info;
  info.adUnitId = adSlotId();
  if (paid) {
    info.networkName = paid->networkName;
    info.revenue = paid->revenue;
  }
  return info;
}

void MaxSlotBase::OnAdLoaded(const std::string& adUnitId, const MaxAdInfo& ad) {
  if (!Mine(adUnitId)) return;
  Log(fmt::format("OnAdLoaded unitId={} adInfo={}.", adUnitId, ad.networkName));
  retryCount_ = 0;
  isRequesting_ = false;
  SafeCallback(onAdLoaded);
}

// Consecutive failures count up and a load clears them: fail, fail, load gives 1, 2, 0. Flag and
// count are updated before the callback is handed over, so Request() sees this attempt as
// finished.
void MaxSlotBase::OnAdFailedToLoad(const std::string& adUnitId, const std::optional<platform::SdkAdError>& err) {
  if (!Mine(adUnitId)) return;
  const std::string text = ErrorText(err);
  LogError("OnAdFailedToLoad unitId=" + adUnitId + " errormsg=" + text);
  isRequesting_ = false;
  ++retryCount_;
  SafeCallback([this, text] {
    if (onAdFailedToLoad) onAdFailedToLoad(AdType(), text);
    Request();
  });
}

void MaxSlotBase::OnAdFullScreenContentFailed(const std::string& adUnitId,
                                              const std::optional<platform::SdkAdError>& error, const MaxAdInfo& ad) {
  if (!Mine(adUnitId)) return;
  const std::string text = ErrorText(error);
  LogError(fmt::format("OnAdFullScreenContentFailed unitId={} error={} adInfo={}", adUnitId, text, ad.networkName));
  // The text is captured by value, so the callback does not depend on the SDK's error object.
  // RunClose() runs here as it does after a normal close, before the next ad is requested.
  SafeCallback([this, text] {
    if (onAdFailedToShow) onAdFailedToShow(AdType(), text);
    RunClose();
    Request();
  });
}

void MaxSlotBase::OnAdFullScreenContentOpened(const std::string& adUnitId, const MaxAdInfo&) {
  if (!Mine(adUnitId)) return;
  Log("OnAdFullScreenContentOpened");
  SafeCallback([this] {
    if (onAdDisplayed) onAdDisplayed();
  });
}

void MaxSlotBase::OnAdFullScreenContentClosed(const std::string& adUnitId, const MaxAdInfo&) {
  if (!Mine(adUnitId)) return;
  Log("OnAdFullScreenContentClosed");
  SafeCallback([this] {
    RunClose();
    Request();
  });
}

void MaxSlotBase::OnAdPaid(const std::string& adUnitId, const MaxAdInfo& ad) {
  if (!Mine(adUnitId)) return;
  Log(fmt::format("OnAdPaid. (value: {}", ad.revenue));
  SafeCallback([this, ad] {
    if (onAdPaid) onAdPaid(ad, AdType());
  });
}

// The listener's events carry no ad unit, so the id is copied here and handed to each handler for
// its Mine() check.
platform::AdShowListener MaxSlotBase::ShowListener() {
  const std::string unit = adSlotId();
  platform::AdShowListener l;
  l.opened = [this, unit] { OnAdFullScreenContentOpened(unit, Info()); };
  l.closed = [this, unit] { OnAdFullScreenContentClosed(unit, Info()); };
  l.failed = [this, unit](const platform::SdkAdError& e) { OnAdFullScreenContentFailed(unit, e, Info()); };
  l.paid = [this, unit](const platform::SdkPaidEvent& p) { OnAdPaid(unit, Info(&p)); };
  return l;
}

}  // namespace Zelk::Api::Ads
