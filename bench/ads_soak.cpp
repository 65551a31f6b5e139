// The ad layer's soak: an hour of game time (headless, fixed 1/60 s frames) in which the game makes
// 10,000 ad requests of every kind while both simulated networks answer with random latencies, a
// 70 % fill rate, failed shows and early closes, and the device drops off the network for 30 s every
// 10 minutes. It checks what callers rely on (no mask left up, one close per request, a reward only
// for a video the network says was watched to its end, never two) and reports the figures as
// counters. Run it on the sanitized build for leaks and races, on
// the release build for the time it takes:
//   build/release/bench/bench_ads_soak
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxSettings.h"
#include "core/Excutor.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SimAdNetworkSdk.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "screens/panels/NoticeText.h"
#include "services/LoadingMask.h"

namespace {

using Zelk::Api::Ads::AdsManager;

nlohmann::json Format(double load, double duration) {
  return {{"load", {{"delay", load}}}, {"jitter", 3.0},        {"fillRate", 0.7},      {"duration", duration},
          {"show", {{"delay", 0.1}}},  {"showFailRate", 0.1},  {"closeEarlyRate", 0.2}};
}

nlohmann::json Network(int seed) {
  return {{"seed", seed},
          {"initialize", {{"delay", 0.5}}},
          {"appOpen", Format(0.5, 2)},
          {"interstitial", Format(0.5, 2)},
          {"rewarded", Format(0.8, 3)},
          {"banner", Format(0.3, 20)}};
}

struct Attempt {
  int success = 0;
  int closed = 0;
  bool successAfterClose = false;
};

struct Figures {
  int requests = 0, rewarded = 0, interstitials = 0, appOpen = 0, banner = 0, queries = 0, resumes = 0;
  int rewards = 0, watched = 0, doubleRewards = 0, lateRewards = 0, unclosed = 0, doubleCloses = 0, stuckMask = 0;
  int offlineSpells = 0;
  double longestMask = 0;
  int loadsAnswered = 0;
};

Figures RunSoak(int requests, double seconds) {
  Figures f;
  platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
  platform::Device::SetNetworkMode(platform::NetworkMode::Online);
  platform::Resources::SetRoot((std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string());
  Zelk::Api::Ads::AdmobSettings::Unload();
  Zelk::Api::Ads::MaxSettings::Unload();
  platform::Log::SetQuiet(true);
  {
    platform::Engine engine;
    auto services = platform::InstallEngineServices(engine, nullptr);
    services.input->SetScreenSize(1080, 1920);
    nlohmann::json sdk = {{"admob", Network(11)}, {"max", Network(23)}, {"consent", {{"update", {{"delay", 0.2}}}}}};
    platform::SdkHost& host = platform::SdkHost::Install(engine, platform::SdkSettings(sdk, "soak-sdk.json"));
    platform::Templates::Register(Zelk::LoadingMask::kResourcePath, &Zelk::LoadingMask::BuildTemplate);
    platform::Templates::Register("NoticeText/NoticeText", [](platform::GameObject& root) {
      root.AddComponent<platform::Canvas>().sortingOrder = 960;
      root.AddComponent<Brinehold::Skyvolt::NoticeText>();
    });
    Zelk::Excutor::Instance()->Preload();
    AdsManager& ads = *AdsManager::Instance();
    platform::RandomSource random(2026);

    std::vector<std::shared_ptr<Attempt>> attempts;  // one per full-screen request
    const double step = seconds / requests;
    double nextRequest = 2;
    double maskSince = -1;
    bool wasOffline = false;
    const char* placements[] = {"reward_money_endgame", "permanent_firerate", "gacha_morekey", "unlock_plane_3"};
    while (platform::Time::timeAsDouble() < seconds + 60) {
      engine.Step(1.0f / 60);
      const double now = platform::Time::timeAsDouble();
      // Off the network for the first 30 s of every 10 minutes after the first: loads wait for it.
      const bool offline = now > 600 && std::fmod(now, 600.0) < 30;
      if (offline != wasOffline) {
        platform::Device::SetNetworkMode(offline ? platform::NetworkMode::Offline : platform::NetworkMode::Online);
        if (offline) ++f.offlineSpells;
        wasOffline = offline;
      }
      if (ads.IsAdShowing()) {
        if (maskSince < 0) maskSince = now;
        f.longestMask = std::max(f.longestMask, now - maskSince);
      } else {
        maskSince = -1;
      }
      if (now < nextRequest || f.requests >= requests) continue;
      nextRequest += step;
      ++f.requests;
      const int kind = random.Range(0, 10);
      // A shown ad's mask takes every touch: the game asks for another full-screen ad only after.
      const bool screenFree = !ads.IsAdShowing();
      if (kind <= 2 && screenFree) {
        ++f.rewarded;
        auto a = std::make_shared<Attempt>();
        attempts.push_back(a);
        ads.ShowRewardVideo(
            placements[random.Range(0, 4)], [a] { a->success++, a->successAfterClose |= a->closed > 0; },
            [a] { a->closed++; }, random.Range(0, 2) == 0);
      } else if (kind <= 4 && screenFree) {
        ++f.interstitials;
        auto a = std::make_shared<Attempt>();
        attempts.push_back(a);
        ads.ShowInterstitial("EndGame", [a] { a->closed++; }, random.Range(0, 2) == 0);
      } else if (kind == 5 && screenFree) {
        ++f.appOpen;
        auto a = std::make_shared<Attempt>();
        attempts.push_back(a);
        ads.ShowAOA([a] { a->closed++; });
      } else if (kind == 6) {
        ++f.banner;
        switch (random.Range(0, 3)) {
          case 0: ads.ShowBanner(); break;
          case 1: ads.HideBanner(); break;
          default: ads.DestroyBanner(); ads.ShowBanner(); break;
        }
      } else if (kind == 7) {
        ++f.resumes;
        ads.OnApplicationPause(true);
        ads.OnApplicationPause(false);
      } else {
        ++f.queries;
        ads.HasAOA();
        ads.HasInterstitial();
        ads.HasRewardVideo();
        ads.GetBannerHeight();
        ads.RequestInterstitial();
      }
    }
    for (const auto& a : attempts) {
      f.rewards += a->success;
      if (a->success > 1) ++f.doubleRewards;
      if (a->successAfterClose) ++f.lateRewards;
      if (a->closed == 0) ++f.unclosed;
      if (a->closed > 1) ++f.doubleCloses;
    }
    if (ads.IsAdShowing() || (Zelk::LoadingMask::Initialized() && Zelk::LoadingMask::Instance()->IsShowing()))
      ++f.stuckMask;
    f.loadsAnswered = host.Get<platform::SimAdmobSdk>().loadsAnswered() + host.Get<platform::SimMaxSdk>().loadsAnswered();
    // What the networks themselves say: rewarded videos closed after being watched to the end.
    f.watched = host.Get<platform::SimAdmobSdk>().rewardsPaid() + host.Get<platform::SimMaxSdk>().rewardsPaid();
  }
  platform::Log::SetQuiet(false);
  platform::Device::SetNetworkMode(platform::NetworkMode::System);
  return f;
}

void BM_AdsSoak(benchmark::State& state) {
  Figures f;
  for (auto _ : state) f = RunSoak(10000, 3600);
  state.counters["requests"] = f.requests;
  state.counters["rewarded"] = f.rewarded;
  state.counters["interstitial"] = f.interstitials;
  state.counters["appOpen"] = f.appOpen;
  state.counters["banner"] = f.banner;
  state.counters["resumes"] = f.resumes;
  state.counters["queries"] = f.queries;
  state.counters["rewards"] = f.rewards;
  state.counters["watched"] = f.watched;
  state.counters["offline"] = f.offlineSpells;
  state.counters["loads"] = f.loadsAnswered;
  state.counters["longestAd_s"] = f.longestMask;
  state.counters["doubleRewards"] = f.doubleRewards;
  state.counters["lateRewards"] = f.lateRewards;
  state.counters["unclosed"] = f.unclosed;
  state.counters["doubleCloses"] = f.doubleCloses;
  state.counters["stuckMask"] = f.stuckMask;
  if (f.doubleRewards || f.lateRewards || f.unclosed || f.doubleCloses || f.stuckMask || f.rewards != f.watched)
    state.SkipWithError("the soak broke a promise of the ad layer (see the counters)");
}
BENCHMARK(BM_AdsSoak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
