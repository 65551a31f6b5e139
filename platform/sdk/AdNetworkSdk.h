// AdNetworkSdk: what the game's ad adapters ask of an ad network's SDK (our stand-in speaks the
// same calls; an Android build puts the real SDK behind this interface). One per network.
//
// What callers may rely on:
// - Every answer and event (initialised, loaded, failed, opened, paid, reward, closed, banner
//   events) arrives on the SDK's own thread, never inside the call that caused it. Callers hand
//   game-facing work to the main thread themselves.
// - Full-screen formats hold at most one loaded ad per ad unit; Show consumes it. Show of an ad
//   unit with nothing loaded answers `failed` ("AdNotReady").
// - A shown ad answers either `failed`, or `opened` and `paid`, then `rewarded` (rewarded format,
//   only when watched to the end) and `closed`, each at most once, in that order.
// - A banner view shows itself once loaded, unless hidden; with auto-refresh it loads by itself.
// - Load, Show, the banner calls and the heights are main-thread calls.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class AdFormat { AppOpen, Interstitial, Rewarded, Banner };
// "appOpen", "interstitial", "rewarded", "banner": the settings file's names.
const char* AdFormatKey(AdFormat format);

enum class BannerKind { Adaptive, Smart, Standard, IabFull, Leaderboard };

struct SdkAdError {
  int code = 0;
  std::string name;     // the SDK's enumeration name of the code ("NoFill")
  std::string message;
};

struct SdkPaidEvent {
  int64_t valueMicros = 0;    // revenue in micro-units of `currency`
  std::string currency = "USD";
  int precision = 1;          // estimated
  double revenue = 0;         // in units of `currency`
  std::string networkName;    // the network that served the ad
};

struct AdShowListener {
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const SdkAdError&)> failed;
  std::function<void(const SdkPaidEvent&)> paid;
  std::function<void()> rewarded;
};

struct BannerListener {
  std::function<void()> loaded;
  std::function<void(const SdkAdError&)> failed;
  std::function<void(const SdkPaidEvent&)> paid;
  std::function<void()> expanded;   // the collapsible part opened
  std::function<void()> collapsed;  // ... and closed again
};

class AdNetworkSdk {
 public:
  using AdapterStates = std::vector<std::pair<std::string, bool>>;
  virtual ~AdNetworkSdk() = default;

  // The first and the second network's SDK of the current engine; nullptr without an SDK host.
  static AdNetworkSdk* First();
  static AdNetworkSdk* Second();

  virtual void SetTestDevices(std::vector<std::string> ids) = 0;
  virtual void SetVerboseLogging(bool on) = 0;
  virtual void SetSdkKey(std::string key) = 0;
  // Answers once with each mediation adapter's name and whether it is ready.
  virtual void Initialize(std::function<void(const AdapterStates&)> done) = 0;
  virtual bool initialized() const = 0;

  // Answers `done` with no error when an ad was loaded for the unit (replacing one already there).
  virtual void Load(AdFormat format, const std::string& adUnit,
                    std::function<void(const std::optional<SdkAdError>&)> done) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement,
                    AdShowListener listener) = 0;
  // Drops the loaded ad of the unit, if any.
  virtual void DestroyAd(AdFormat format, const std::string& adUnit) = 0;

  virtual void CreateBanner(const std::string& adUnit, BannerKind kind, bool bottom, bool autoRefresh,
                            BannerListener listener) = 0;
  virtual void LoadBanner(const std::string& adUnit, const std::map<std::string, std::string>& extras) = 0;
  virtual void ShowBanner(const std::string& adUnit) = 0;
  virtual void HideBanner(const std::string& adUnit) = 0;
  virtual void DestroyBanner(const std::string& adUnit) = 0;
  virtual bool HasBanner(const std::string& adUnit) const = 0;
  // Pixels of the banner view's layout (0 without a view); the adaptive height for the full width.
  virtual float BannerHeight(const std::string& adUnit) const = 0;
  virtual float AdaptiveBannerHeight() const = 0;
};

}  // namespace platform
