#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SimAdNetworkSdk.h"

namespace platform {
namespace {

// Whether an ad is ready follows every load, answer, show and destroy, per format and ad unit, also
// while other units of the same format hold loaded ads or have just given theirs up.
TEST(SimAdNetworkSdk, IsReadyFollowsEachUnitsLoadsShowsAndDestroys) {
  Engine engine;
  SdkHost& host = SdkHost::Install(
      engine, SdkSettings(nlohmann::json::parse(R"({"max": {"rewarded": {"load": {"delay": 0.1, "fail": 1}}}})"),
                          "sdk.json"));
  SimMaxSdk& sdk = host.Get<SimMaxSdk>();
  ASSERT_EQ(AdNetworkSdk::Second(), &sdk);
  auto ready = [&] {
    std::string out;
    for (const char* unit : {"I1", "I2", "R1", "R2"})
      for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
        if (sdk.IsReady(format, unit)) out += std::string(out.empty() ? "" : " ") + AdFormatKey(format) + ":" + unit;
    return out;
  };
  auto settle = [&] { engine.StepFrames(60); };

  sdk.Load(AdFormat::Rewarded, "R1", nullptr);   // the first rewarded load fails
  settle();
  EXPECT_EQ(ready(), "");
  sdk.Load(AdFormat::Interstitial, "I1", nullptr);
  sdk.Load(AdFormat::Interstitial, "I2", nullptr);
  sdk.Load(AdFormat::Rewarded, "R1", nullptr);
  sdk.Load(AdFormat::Rewarded, "R2", nullptr);
  EXPECT_EQ(ready(), "") << "nothing is ready before its load answers";
  settle();
  EXPECT_EQ(ready(), "interstitial:I1 interstitial:I2 rewarded:R1 rewarded:R2");

  sdk.Show(AdFormat::Interstitial, "I1", "", {});
  EXPECT_EQ(ready(), "interstitial:I2 rewarded:R1 rewarded:R2") << "a shown ad is used up";
  sdk.Show(AdFormat::Interstitial, "I1", "", {});   // nothing loaded: fails, changes nothing
  sdk.DestroyAd(AdFormat::Interstitial, "I2");
  sdk.DestroyAd(AdFormat::Interstitial, "I2");
  sdk.DestroyAd(AdFormat::Interstitial, "never loaded");
  EXPECT_EQ(ready(), "rewarded:R1 rewarded:R2");

  sdk.Load(AdFormat::Rewarded, "R2", nullptr);   // replaces the loaded one: not ready until it answers
  EXPECT_EQ(ready(), "rewarded:R1");
  sdk.Load(AdFormat::Interstitial, "I1", nullptr);
  settle();
  EXPECT_EQ(ready(), "interstitial:I1 rewarded:R1 rewarded:R2");
  sdk.DestroyAd(AdFormat::Rewarded, "R1");
  sdk.DestroyAd(AdFormat::Rewarded, "R2");
  sdk.DestroyAd(AdFormat::Interstitial, "I1");
  EXPECT_EQ(ready(), "");
  sdk.Load(AdFormat::Rewarded, "R2", nullptr);
  settle();
  EXPECT_EQ(ready(), "rewarded:R2") << "a unit loads again after every other one was given up";

  SimAdmobSdk& other = host.Get<SimAdmobSdk>();   // the same unit name on another network
  EXPECT_TRUE(sdk.IsReady(AdFormat::Rewarded, "R2"));
  EXPECT_FALSE(other.IsReady(AdFormat::Rewarded, "R2"));
  other.Load(AdFormat::Rewarded, "R2", nullptr);
  settle();
  sdk.Show(AdFormat::Rewarded, "R2", "", {});
  EXPECT_TRUE(other.IsReady(AdFormat::Rewarded, "R2"));
  EXPECT_FALSE(sdk.IsReady(AdFormat::Rewarded, "R2"));

  // The same question asked again and again, as a screen does each frame, while another unit of
  // the format stays loaded.
  sdk.Load(AdFormat::Rewarded, "R1", nullptr);
  sdk.Load(AdFormat::Rewarded, "R2", nullptr);
  settle();
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(sdk.IsReady(AdFormat::Rewarded, "R1"));
  sdk.Show(AdFormat::Rewarded, "R1", "", {});
  EXPECT_FALSE(sdk.IsReady(AdFormat::Rewarded, "R1"));
  sdk.Load(AdFormat::Rewarded, "R1", nullptr);
  EXPECT_FALSE(sdk.IsReady(AdFormat::Rewarded, "R1"));
  settle();
  EXPECT_TRUE(sdk.IsReady(AdFormat::Rewarded, "R1"));
  EXPECT_TRUE(sdk.IsReady(AdFormat::Rewarded, "R2"));
}

}  // namespace
}  // namespace platform
