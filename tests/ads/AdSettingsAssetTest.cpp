// A broken settings asset of one network: one line naming it, that network off, and the game served
// by the other network as if the broken one did not exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/ads/AdsWorld.h"
#include "tests/support/LogCapture.h"

namespace ads_test {
namespace {

// One way for the second network's asset to be unusable, with the words the log must contain for
// it.
struct BrokenAsset {
  const char* what;
  const char* text;      // the second network's asset; nullptr: no file
  const char* expected;  // in the one error line
};

// Builds a small resources tree per case: the first network's real asset beside a missing or
// damaged second one. The tree must be ready before the test body calls Start.
class AdSettingsAssetTest : public AdsWorld, public ::testing::WithParamInterface<BrokenAsset> {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();
    // Parameterized test names contain a slash, which would otherwise be taken as a directory
    // level.
    std::replace(name.begin(), name.end(), '/', '-');
    // Process id and test name together keep parallel runs out of each other's files.
    root = fs::temp_directory_path() / ("skyvolt-adassets-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(root);
    fs::create_directories(root / "AdmobSettings");
    fs::copy_file(fs::path(SKYVOLT_SOURCE_DIR) / "resources/AdmobSettings/AdmobSettings.json",
                  root / "AdmobSettings/AdmobSettings.json");
    // For a null text the folder is left out as well, not just the file.
    if (GetParam().text) {
      fs::create_directories(root / "MaxSettings");
      std::ofstream(root / "MaxSettings/MaxSettings.json") << GetParam().text;
    }
    resourcesRoot = root.string();
    bothNetworks = false;
  }
  void TearDown() override {
    // The world is taken down first, while its resources still exist; the tree is deleted
    // afterwards.
    AdsWorld::TearDown();
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
};

TEST_P(AdSettingsAssetTest, SaysSoOnceSwitchesThatNetworkOffAndTheOtherServes) {
  // Capturing begins before Start so that messages from loading the settings are included.
  testing_support::ScopedLogCapture log;
  Start();
  EXPECT_EQ(max, nullptr);
  ASSERT_NE(admob, nullptr);
  // This repeated request comes before the lines are counted, so a second report would make the
  // count 2 and fail the test.
  EXPECT_EQ(MaxSettings::Instance(), nullptr) << "asked again: still off";
  AdsManager& ads = Ads();
  int lines = 0;
  for (const std::string& e : log.errors())
    if (e.find("MaxSettings") != std::string::npos) {
      ++lines;
      EXPECT_NE(e.find(GetParam().expected), std::string::npos) << e;
    }
  EXPECT_EQ(lines, 1);

  ASSERT_TRUE(RunUntil([&] { return ads.HasInterstitial() && ads.HasRewardVideo(); }, 6)) << "the first network";
  // Both shows add to closed: it is 1 after the interstitial and 2 after the rewarded video.
  int closed = 0, rewarded = 0;
  ads.ShowInterstitial("EndGame", [&] { ++closed; }, true);
  EXPECT_EQ(AdmobSdk().showing(), 1);
  EXPECT_EQ(MaxSdk().showing(), 0);
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }, 5));
  ads.ShowRewardVideo("permanent_year", [&] { ++rewarded; }, [&] { ++closed; }, true);
  ASSERT_TRUE(RunUntil([&] { return closed == 2; }, 5));
  EXPECT_EQ(rewarded, 1);
  EXPECT_FALSE(MaskShowing());
  EXPECT_EQ(CallTimes(MaxSdk(), "load", "interstitial").size(), 0u) << "the broken network never asks";
}

// The three cases are no file, JSON cut off in the middle, and well-formed JSON with a value out
// of range. The first field doubles as the test name suffix, so it must be unique and hold
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Broken, AdSettingsAssetTest,
    ::testing::Values(BrokenAsset{"missing", nullptr, "MaxSettings file not found at Resources/MaxSettings/MaxSettings"},
                      BrokenAsset{"malformed", "{\"useBannerAd\": ", "the second ad network is off"},
                      BrokenAsset{"wrongField", "{\"interCapping\": -5}", "interCapping: expected whole seconds >= 0"}),
    [](const ::testing::TestParamInfo<BrokenAsset>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace ads_test
