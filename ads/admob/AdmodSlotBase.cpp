/*
 * Turns the ad SDK's answers into slot state, log lines and owner callbacks. A load result updates
 * retryCount_ and isRequesting_ directly, while owner callbacks, the close step and the next
 * Request go through SafeCallback. A failed load, a failed show and a close each lead to another
 * Request. ShowListener ties a full-screen show to these handlers by capturing this, so the slot
 * must outlive the listener.
 */
#include "ads/admob/AdmodSlotBase.h"

#include <fmt/format.h>

namespace Zelk::Api::Ads {

std::string AdmodSlotBase::ErrorText(const std::optional<platform::SdkAdError>& error) {
  return error ? fmt::format("{}_{}", error->code, error->message) : "UNKNOW";
}

void AdmodSlotBase::OnAdLoaded() {
  Log("OnAdLoaded.");
  retryCount_ = 0;
  isRequesting_ = false;
  SafeCallback(onAdLoaded);
}

void AdmodSlotBase::OnAdFailedToLoad(const std::optional<platform::SdkAdError>& error) {
  const std::string text = ErrorText(error);
  LogError("OnAdFailedToLoad errormsg=" + text);
  isRequesting_ = false;
  // Counted before Request is queued, so the request that follows already sees this failure.
  ++retryCount_;
  // The text is captured by value because the lambda may run after this handler has returned.
  SafeCallback([this, text] {
    if (onAdFailedToLoad) onAdFailedToLoad(AdType(), text);
    Request();
  });
}

void AdmodSlotBase::OnAdFullScreenContentFailed(const std::optional<platform::SdkAdError>& error) {
  const std::string text = ErrorText(error);
  LogError(fmt::format("OnAdFullScreenContentFailed error={}", text));
  SafeCallback([this, text] {
    if (onAdFailedToShow) onAdFailedToShow(AdType(), text);
    // A failed show ends like a closed one: RunClose first, then Request, so the old show is
    // finished before a new load begins.
    RunClose();
    Request();
  });
}

void AdmodSlotBase::OnAdFullScreenContentOpened() {
  Log("OnAdFullScreenContentOpened");
  SafeCallback([this] {
    if (onAdDisplayed) onAdDisplayed();
  });
}

void AdmodSlotBase::OnAdFullScreenContentClosed() {
  Log("OnAdFullScreenContentClosed");
  SafeCallback([this] {
    RunClose();
    // The next ad is asked for at once (1 s after a success: retryCount is 0).
    Request();
  });
}

void AdmodSlotBase::OnAdPaid(const AdValue& value) {
  Log(fmt::format("OnAdPaid. (value: {}", value.value));
  SafeCallback([this, value] {
    if (onAdPaid) onAdPaid(value, AdType());
  });
}

platform::AdShowListener AdmodSlotBase::ShowListener() {
  platform::AdShowListener l;
  l.opened = [this] { OnAdFullScreenContentOpened(); };
  l.closed = [this] { OnAdFullScreenContentClosed(); };
  l.failed = [this](const platform::SdkAdError& e) { OnAdFullScreenContentFailed(e); };
  l.paid = [this](const platform::SdkPaidEvent& p) {
    OnAdPaid(AdValue{p.valueMicros, p.currency, p.precision});
  };
  return l;
}

}  // namespace Zelk::Api::Ads
