// The consent step of the first network: only a gathered consent that allows ad requests starts
// it; any error or refusal leaves it off for the run while the second network goes on.
#include <gtest/gtest.h>

#include "tests/ads/AdsWorld.h"
#include "tests/support/LogCapture.h"

namespace ads_test {
namespace {

// One outcome of the consent step: the simulated consent answers going in, and what the first
// network must look like afterwards.
struct ConsentCase {
  const char* name;
  nlohmann::json consent;
  const char* state;        // AdmobMediation::consentState() afterwards
  // Checked three ways: the rewarded video object exists, the simulated SDK recorded a rewarded
  // load, and an app open ad is ready.
  bool firstNetworkLoads;
  const char* errorLine;    // "" when none expected
};

class ConsentTest : public AdsWorld, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, OnlyAGatheredConsentThatAllowsAdsStartsTheFirstNetwork) {
  const ConsentCase& c = GetParam();
  // Replaces the fixture's consent section before Start, which hands `sdk` to the simulated SDK
  // host.
  sdk["consent"] = c.consent;
  Start();
  // Capture opens before the manager is first asked for, so error lines from its startup are
  // caught too.
  testing_support::ScopedLogCapture log;
  AdsManager& ads = Ads();
  // The slowest row's simulated delays add up to about 0.7 s (update 0.1, form 0.3, initialize
  // 0.1, load 0.2), so 6 s leaves ample room.
  Run(6);
  AdmobMediation* adapter = AdmobMediation::Instance();
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->consentState(), c.state);
  EXPECT_EQ(adapter->rewardVideo != nullptr, c.firstNetworkLoads);
  EXPECT_EQ(!CallTimes(AdmobSdk(), "load", "rewarded").empty(), c.firstNetworkLoads);
  EXPECT_EQ(ads.HasAOA(), c.firstNetworkLoads);
  EXPECT_TRUE(MaxMediation::Instance()->HasRewardVideo()) << "the second network is not touched by consent";
  // An empty errorLine skips the log check; such rows rest on the expectations above.
  if (*c.errorLine) {
    EXPECT_TRUE(log.Contains(c.errorLine));
  }
}

// An error in the update or in the form ends as "failed" and must be logged; a form that completes
// while canRequestAds is false ends as "refused", with no error line expected. Each row's name
// becomes part of its test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ConsentTest,
    ::testing::Values(
        ConsentCase{"NoFormNeeded", {{"update", {{"delay", 0.1}}}}, "started", true, ""},
        ConsentCase{"FormAccepted",
                    {{"update", {{"delay", 0.1}}}, {"formRequired", true}, {"answer", "accept"}, {"formSeconds", 0.3}},
                    "started", true, ""},
        ConsentCase{"UpdateError",
                    {{"update", {{"delay", 0.1}, {"fail", "always"}, {"error", "Network unreachable."}}}}, "failed",
                    false, "Network unreachable."},
        ConsentCase{"FormError",
                    {{"update", {{"delay", 0.1}}},
                     {"formRequired", true},
                     {"form", {{"fail", "always"}, {"error", "Form broke."}}}},
                    "failed", false, "Form broke."},
        ConsentCase{"AdsForbidden",
                    {{"update", {{"delay", 0.1}}},
                     {"formRequired", true},
                     {"answer", "refuse"},
                     {"canRequestAds", false},
                     {"formSeconds", 0.3}},
                    "refused", false, ""}),
    [](const ::testing::TestParamInfo<ConsentCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads_test
