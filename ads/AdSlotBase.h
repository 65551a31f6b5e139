// AdSlotBase: what every ad slot of both network adapters shares: one ad-unit identifier, a slot
// that keeps itself loaded, the retry back-off, main-thread delivery and the slot's log lines.
//
// What callers may rely on:
// - Request() does nothing while a load is scheduled or under way, or when the identifier is empty
//   ("slot id was empty!" is logged once, at construction). Otherwise it schedules DoRequest after
//   RetryDelayTime(retryCount) seconds of game time, and only once the device is online.
// - RetryDelayTime(n) = 2^min(6, n): 1, 2, 4, 8, 16, 32, then 64 s; a loaded ad resets n to 0.
// - IsAvailable() reads IsLoaded() and, when nothing is loaded, calls Request() first.
// - The SDK's answers arrive on its own thread; a slot only updates its own flags there (atomics)
//   and hands everything game-facing to the main thread with SafeCallback (Excutor::Schedule).
// - onAdClose is consumed when it runs: a show ends the caller's flow exactly once, whether the SDK
//   reports it failed, closed, or both.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace Zelk::Api::Ads {

class AdSlotBase {
 public:
  using Callback = std::function<void()>;
  using FailCallback = std::function<void(const std::string& adType, const std::string& error)>;

  AdSlotBase(std::string adSlotId, bool enableLog);
  virtual ~AdSlotBase();
  AdSlotBase(const AdSlotBase&) = delete;
  AdSlotBase& operator=(const AdSlotBase&) = delete;

  Callback onAdLoaded;
  Callback onAdDisplayed;
  Callback onAdClose;             // set per show; consumed when it runs
  FailCallback onAdFailedToLoad;
  FailCallback onAdFailedToShow;

  virtual std::string AdSponsor() const = 0;
  virtual std::string AdType() const = 0;
  virtual bool IsLoaded() = 0;
  virtual bool IsAvailable();
  virtual void Request();
  virtual void DoRequest() = 0;
  virtual void Hide() {}
  virtual void Destroy() {}

  static float RetryDelayTime(int retryCount);
  void SetLogEnable(bool enable) { enableLog = enable; }
  const std::string& adSlotId() const { return adSlotId_; }
  bool isRequesting() const { return isRequesting_; }
  int retryCount() const { return retryCount_; }

 protected:
  // Runs `callback` on the main thread (a later frame), unless the slot is gone by then.
  void SafeCallback(Callback callback);
  // Runs and clears onAdClose (main thread).
  void RunClose();
  void Log(const std::string& message) const;
  void LogError(const std::string& message) const;

  std::atomic<bool> enableLog{false};
  std::atomic<bool> isRequesting_{false};
  std::atomic<int> retryCount_{0};

 private:
  std::string adSlotId_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zelk::Api::Ads
