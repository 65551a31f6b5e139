#include "ads/AdSlotBase.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Excutor.h"
#include "core/Logs.h"

namespace Zelk::Api::Ads {

AdSlotBase::AdSlotBase(std::string adSlotId, bool log) : enableLog(log), adSlotId_(std::move(adSlotId)) {
  // The derived slot's names are not known yet inside this constructor.
  if (adSlotId_.empty()) Logs::LogError("[Ads] slot id was empty!");
}

AdSlotBase::~AdSlotBase() { *alive_ = false; }

float AdSlotBase::RetryDelayTime(int retryCount) {
  return std::pow(2.0f, static_cast<float>(std::clamp(retryCount, 0, 6)));
}

bool AdSlotBase::IsAvailable() {
  const bool loaded = IsLoaded();
  if (!loaded) Request();
  return loaded;
}

void AdSlotBase::Request() {
  if (isRequesting_ || adSlotId_.empty()) return;
  const int retries = retryCount_;
  const float delay = RetryDelayTime(retries);
  isRequesting_ = true;
  Log(fmt::format("Request after {}s, retry={}", delay, retries));
  std::weak_ptr<bool> alive = alive_;
  Excutor::Schedule(
      [this, alive] {
        auto token = alive.lock();
        if (token && *token) DoRequest();
      },
      delay, true);
}

void AdSlotBase::SafeCallback(Callback callback) {
  if (!callback) return;
  std::weak_ptr<bool> alive = alive_;
  Excutor::Schedule([alive, callback = std::move(callback)] {
    auto token = alive.lock();
    if (token && *token) callback();
  });
}

void AdSlotBase::RunClose() {
  Callback close = std::move(onAdClose);
  onAdClose = nullptr;
  if (close) close();
}

void AdSlotBase::Log(const std::string& message) const {
  if (enableLog) Logs::Log("[Ads." + AdSponsor() + "." + AdType() + "] " + message);
}

void AdSlotBase::LogError(const std::string& message) const {
  Logs::LogError("[Ads." + AdSponsor() + "." + AdType() + "] " + message);
}

}  // namespace Zelk::Api::Ads
