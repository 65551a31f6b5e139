// SimAdNetworkSdk: our stand-in for an ad network's SDK (AdNetworkSdk), read from its section of
// the SDK settings file ("admob" for the first network, "max" for the second; format in
// resources/SdkSettings/README.md). Loads take a latency (plus a seeded random jitter), fill with a
// fill rate, and can fail to load or to show with the configured error texts; a shown full-screen ad
// is a test-ad overlay (network, format, placement, countdown, close button) and pays one impression
// when it opens; a rewarded ad pays the reward only when watched to the end. A banner is a strip of
// its real height at the screen edge. Every answer comes from the SDK thread. Each call and answer is
// one line of "<section>.jsonl" in the data folder.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/Random.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/SdkBehaviour.h"

namespace platform {

class SdkHost;
class SdkRecord;

class SimAdNetworkSdk : public AdNetworkSdk {
 public:
  struct FormatSettings {
    SdkBehaviour load{0.5, SdkBehaviour::Failure::Never, 0, "Internal error."};
    double jitter = 0;            // extra seconds of latency, uniform in [0, jitter]
    double fillRate = 1;          // share of successful loads that find an ad
    SdkBehaviour show{0.1, SdkBehaviour::Failure::Never, 0, "Ad failed to show."};
    double duration = 3;          // seconds of the test ad's countdown (banner: refresh interval)
    double revenue = 0.002;       // per impression, in units of `currency`
    std::string currency = "USD";
    bool headlessCloseEarly = false;  // headless: close at once (a rewarded ad then pays nothing)
    double showFailRate = 0;      // share of shows of a loaded ad that fail (seeded)
    double closeEarlyRate = 0;    // headless: share of shown ads closed at once (seeded)
  };

  SimAdNetworkSdk(SdkHost& host, std::string section, std::string networkName);
  ~SimAdNetworkSdk() override;

  void SetTestDevices(std::vector<std::string> ids) override;
  void SetVerboseLogging(bool on) override;
  void SetSdkKey(std::string key) override;
  void Initialize(std::function<void(const AdapterStates&)> done) override;
  bool initialized() const override;

  void Load(AdFormat format, const std::string& adUnit,
            std::function<void(const std::optional<SdkAdError>&)> done) override;
  bool IsReady(AdFormat format, const std::string& adUnit) const override;
  void Show(AdFormat format, const std::string& adUnit, const std::string& placement,
            AdShowListener listener) override;
  void DestroyAd(AdFormat format, const std::string& adUnit) override;

  void CreateBanner(const std::string& adUnit, BannerKind kind, bool bottom, bool autoRefresh,
                    BannerListener listener) override;
  void LoadBanner(const std::string& adUnit, const std::map<std::string, std::string>& extras) override;
  void ShowBanner(const std::string& adUnit) override;
  void HideBanner(const std::string& adUnit) override;
  void DestroyBanner(const std::string& adUnit) override;
  bool HasBanner(const std::string& adUnit) const override;
  float BannerHeight(const std::string& adUnit) const override;
  float AdaptiveBannerHeight() const override;

  const FormatSettings& settings(AdFormat format) const { return formats_[static_cast<int>(format)]; }
  const std::string& section() const { return section_; }
  // Full-screen ads on the screen now, and loads answered so far (tests, the soak).
  int showing() const;
  int loadsAnswered() const;
  // Rewarded ads closed after being watched to their end (each one answered `rewarded` once).
  int rewardsPaid() const;
  // Presses nothing: closes every open test ad as the player's close button would (the soak).
  void CloseAll();
  // The request extras of the unit's last banner load (tests).
  std::map<std::string, std::string> lastBannerExtras(const std::string& adUnit) const;

 private:
  struct Banner {
    BannerKind kind = BannerKind::Adaptive;
    bool bottom = true;
    bool autoRefresh = false;
    bool loaded = false;
    bool hidden = false;
    int generation = 0;   // bumped by destroy and each load, so stale answers are dropped
    BannerListener listener;
    std::map<std::string, std::string> extras;
  };
  struct Ad {
    bool loaded = false;
    int generation = 0;
  };

  // The unit's ad of format `fi`, made when first asked for; `mutex_` held.
  Ad& AdOf(int fi, const std::string& adUnit);
  // Every change of an ad's `loaded` goes through here (`mutex_` held).
  void SetLoaded(int fi, Ad& ad, bool loaded);
  void ReadSettings();
  void Note(nlohmann::json line) const;
  double Latency(const FormatSettings& f);
  void PostIfAlive(double delay, std::function<void()> job);
  void StartBannerLoad(const std::string& adUnit);
  void SyncBannerStrip(const std::string& adUnit);
  float HeightFor(BannerKind kind) const;
  SdkPaidEvent MakePaid(const FormatSettings& f);

  SdkHost& host_;
  std::string section_, networkName_;
  SdkRecord& record_;
  FormatSettings formats_[4];
  SdkBehaviour initialize_{0.3, SdkBehaviour::Failure::Never, 0, "adapter failed to start"};
  std::vector<std::string> adapterNames_;
  SdkFailurePlan loadPlans_[4], showPlans_[4], initPlan_;

  mutable std::mutex mutex_;
  RandomSource random_;
  bool initialized_ = false;
  std::map<std::string, Ad, std::less<>> ads_[4];   // per format: ad unit -> its ad
  std::atomic<int> loadedCount_[4] = {};             // per format: units with a loaded ad
  std::atomic<uint64_t> loadedChanges_{0};           // bumped by every change of an ad's `loaded`
  const uint64_t serial_ = NextSerial();             // this SDK among all made (answers kept per SDK)
  static uint64_t NextSerial();
  std::map<std::string, Banner> banners_;
  std::map<int, int> openPanels_;   // overlay panel id -> format
  int loadsAnswered_ = 0;
  int rewardsPaid_ = 0;
  int bannerSerial_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The first network's SDK ("admob" section) and the second's ("max" section).
class SimAdmobSdk : public SimAdNetworkSdk {
 public:
  explicit SimAdmobSdk(SdkHost& host) : SimAdNetworkSdk(host, "admob", "AdMob") {}
};
class SimMaxSdk : public SimAdNetworkSdk {
 public:
  explicit SimMaxSdk(SdkHost& host) : SimAdNetworkSdk(host, "max", "AppLovin") {}
};

}  // namespace platform
