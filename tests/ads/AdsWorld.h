// A headless engine with the simulated SDKs, the loading mask and the notice, for the ad layer's
// tests. The SDK settings are given per test; the network settings start from the shipped assets
// with no time capping, so each test sets only what it is about. Remote configuration answers with
// the values of `remote` (a test that steps past its fetch gets them, or 0 and false without).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/admob/AdmobMediation.h"
#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxMediation.h"
#include "ads/max/MaxSettings.h"
#include "core/Excutor.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/sdk/SimAdNetworkSdk.h"
#include "platform/sdk/SimRemoteConfigSdk.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDriver.h"
#include "screens/panels/NoticeText.h"
#include "services/LoadingMask.h"

namespace ads_test {

using Zelk::Api::Ads::AdmobMediation;
using Zelk::Api::Ads::AdmobSettings;
using Zelk::Api::Ads::AdsManager;
using Zelk::Api::Ads::MaxMediation;
using Zelk::Api::Ads::MaxSettings;

// Every format of one network filling after `delay` seconds, shown ads lasting `duration`.
inline nlohmann::json Network(double delay = 0.2, double fill = 1, double duration = 1) {
  nlohmann::json f = {{"load", {{"delay", delay}}}, {"fillRate", fill}, {"duration", duration},
                      {"show", {{"delay", 0.05}}}};
  return {{"initialize", {{"delay", 0.1}}},
          {"appOpen", f},
          {"interstitial", f},
          {"rewarded", f},
          {"banner", f}};
}

class AdsWorld : public ::testing::Test {
 protected:
  // Builds the world; call once per test, after changing `sdk` and `remote` if needed.
  void Start() {
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    platform::Device::SetNetworkMode(platform::NetworkMode::Online);
    platform::Resources::SetRoot(resourcesRoot);
    AdmobSettings::Unload();
    MaxSettings::Unload();
    ClearAdapterLists();
    services = platform::InstallEngineServices(engine, nullptr);
    services.input->SetScreenSize(1080, 1920);
    host = &platform::SdkHost::Install(engine, platform::SdkSettings(sdk, "test-sdk.json"));
    // One file per process and test: parallel test processes lay their fixtures out at the same
    // addresses, so a name made from `this` is shared, and one test would read (or delete) another's.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto file = std::filesystem::temp_directory_path() /
                      ("skyvolt-remote-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "." +
                       test->name() + ".json");
    std::ofstream(file) << remote.dump();
    remoteFile = file.string();
    host->Get<platform::SimRemoteConfigSdk>().SetPublisherFile(remoteFile);
    platform::Templates::Register(Zelk::LoadingMask::kResourcePath, &Zelk::LoadingMask::BuildTemplate);
    platform::Templates::Register("NoticeText/NoticeText", [](platform::GameObject& root) {
      root.AddComponent<platform::Canvas>().sortingOrder = 960;
      root.AddComponent<Brinehold::Skyvolt::NoticeText>();
    });
    Zelk::Excutor::Instance();
    admob = AdmobSettings::Instance();
    max = MaxSettings::Instance();
    if (bothNetworks) {
      ASSERT_NE(admob, nullptr);
      ASSERT_NE(max, nullptr);
    }
    for (Zelk::Api::Ads::IAdSettings* s : {static_cast<Zelk::Api::Ads::IAdSettings*>(admob),
                                            static_cast<Zelk::Api::Ads::IAdSettings*>(max)}) {
      if (!s) continue;
      s->SetInterCapping(0);
      s->SetInterAfterRewardCapping(0);
      s->SetAoaResumeCapping(0);
    }
  }

  void TearDown() override {
    if (!remoteFile.empty()) std::filesystem::remove(remoteFile);
    platform::Device::SetNetworkMode(platform::NetworkMode::System);
  }

  static void ClearAdapterLists() {
    // A test that ended mid-way must not leave its handlers to the next one.
    AdmobMediation::onBannerChanged.Clear();
    AdmobMediation::onRewardVideoLoaded.Clear();
    AdmobMediation::onInterLoaded.Clear();
    AdmobMediation::onAOALoaded.Clear();
    AdmobMediation::onRewardVideoDisplayed.Clear();
    AdmobMediation::onInterDisplayed.Clear();
    AdmobMediation::onAOADisplayed.Clear();
    AdmobMediation::onRewardFailedToLoad.Clear();
    AdmobMediation::onInterFailedToLoad.Clear();
    AdmobMediation::onAOAFailedToLoad.Clear();
    AdmobMediation::onAdFailedToShow.Clear();
    AdmobMediation::onAdPaid.Clear();
    MaxMediation::onBannerChanged.Clear();
    MaxMediation::onRewardVideoLoaded.Clear();
    MaxMediation::onInterLoaded.Clear();
    MaxMediation::onRewardVideoDisplayed.Clear();
    MaxMediation::onInterDisplayed.Clear();
    MaxMediation::onRewardFailedToLoad.Clear();
    MaxMediation::onInterFailedToLoad.Clear();
    MaxMediation::onAdFailedToShow.Clear();
    MaxMediation::onAdPaid.Clear();
  }

  AdsManager& Ads() { return *AdsManager::Instance(); }
  void Run(float seconds) { engine.Advance(seconds); }
  // Steps until `done` holds or `seconds` have passed; whether it held.
  template <class F>
  bool RunUntil(F done, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      if (done()) return true;
      engine.Step(1.0f / 60);
    }
    return done();
  }

  platform::SimAdNetworkSdk& AdmobSdk() { return host->Get<platform::SimAdmobSdk>(); }
  platform::SimAdNetworkSdk& MaxSdk() { return host->Get<platform::SimMaxSdk>(); }

  // The analytics events sent so far, by name, in order.
  std::vector<std::string> AnalyticsEvents() {
    std::vector<std::string> names;
    for (const auto& e : host->Record("analytics.jsonl").entries())
      if (e.value("backend", "") == "analytics" && e.contains("event")) names.push_back(e["event"].get<std::string>());
    return names;
  }
  // Calls of one simulated network, e.g. ("load", "interstitial").
  std::vector<double> CallTimes(platform::SimAdNetworkSdk& sdk, const std::string& call, const std::string& format) {
    std::vector<double> times;
    for (const auto& e : host->Record(sdk.section() + ".jsonl").entries())
      if (e.value("call", "") == call && e.value("format", "") == format) times.push_back(e["t"].get<double>());
    return times;
  }
  bool MaskShowing() {
    Zelk::LoadingMask* mask = Zelk::LoadingMask::Initialized() ? Zelk::LoadingMask::Instance() : nullptr;
    return mask && mask->IsShowing();
  }

  nlohmann::json sdk = {{"admob", Network()}, {"max", Network()}, {"consent", {{"update", {{"delay", 0.1}}}}}};
  // What the publisher has set remotely: no capping, ads on resume (tests change it before Start).
  nlohmann::json remote = {{"ad_inter_capping", 0},   {"ad_inter_after_reward_capping", 0}, {"ad_inter_resume", true},
                           {"ad_aoa_capping", 0},     {"ad_aoa_resume", true},             {"banner_first_delay", 0},
                           {"banner_collapsible", true}};
  // Where the settings assets are read from, and whether both must load (tests of a broken asset).
  std::string resourcesRoot = std::string(SKYVOLT_SOURCE_DIR) + "/resources";
  bool bothNetworks = true;
  platform::Engine engine;
  platform::EngineServices services;
  platform::SdkHost* host = nullptr;
  AdmobSettings* admob = nullptr;
  MaxSettings* max = nullptr;
  std::string remoteFile;
};

}  // namespace ads_test
