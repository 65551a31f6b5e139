// Slots: the retry back-off, the wait for a network, one request at a time, ad-unit filtering, and
// every SDK answer reaching the game on the main thread.
#include <gtest/gtest.h>

#include <thread>

#include "ads/admob/BannerAdmob.h"
#include "ads/max/InterstitialMax.h"
#include "tests/ads/AdsWorld.h"
#include "tests/support/LogCapture.h"

namespace ads_test {
namespace {

using Zelk::Api::Ads::AdSlotBase;
using Zelk::Api::Ads::InterstitialAdmob;

class AdSlotTest : public AdsWorld {};

// The delay is 2 to the power of the retries, held at 64 from 6 retries on. The entries 7 and 40
// check the cap, 40 being far enough for an unlimited doubling to overflow an int.
TEST(AdSlotBase, RetryDelayDoublesFromOneSecondUpToSixtyFour) {
  const std::pair<int, float> table[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {40, 64}};
  for (auto [retries, delay] : table) EXPECT_EQ(AdSlotBase::RetryDelayTime(retries), delay) << retries;
}

TEST_F(AdSlotTest, FailedLoadsWaitTheBackOffAndOneSuccessResetsIt) {
  nlohmann::json net = Network(0);
  // The first six loads fail and the seventh fills, which is what the gaps below are built on.
  net["interstitial"]["load"] = {{"delay", 0}, {"fail", 6}, {"error", "Network error."}};
  sdk["max"] = net;
  Start();
  admob->useInterstitialAd = false;
  auto slot = std::make_shared<Zelk::Api::Ads::InterstitialMax>(max->InterstitialID(), true, false);
  // The gaps add up to 126 s; with the first request's delay the seventh load comes well within
  // 140 s.
  Run(140);
  std::vector<double> loads = CallTimes(MaxSdk(), "load", "interstitial");
  ASSERT_GE(loads.size(), 7u);
  // The list starts at 2, not 1, because the failure is counted before the delay is worked out:
  // one failure gives a retry count of 1, hence 2 s.
  const double expected[] = {2, 4, 8, 16, 32, 64};  // after the 1st..6th failure
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.1) << "gap after failure " << i + 1;
  EXPECT_EQ(slot->retryCount(), 0) << "the 7th load filled";
  EXPECT_TRUE(slot->IsLoaded());

  int closed = 0;
  slot->Show("EndGame", [&] { ++closed; });
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }, 5));
  const double closedAt = host->now();
  Run(1.5);
  // The list is read again because the earlier copy does not contain the load made after the
  // close. With the retry count back at 0 the delay is the shortest one, 1 s.
  loads = CallTimes(MaxSdk(), "load", "interstitial");
  EXPECT_NEAR(loads.back() - closedAt, 1.0, 0.1) << "after a success the next ad is asked for 1 s later";
}

TEST_F(AdSlotTest, AScheduledRequestWaitsWhileOfflineAndRunsOnceOnline) {
  Start();
  // Switched off before the slot is made, so its very first scheduled request meets a missing
  // network.
  platform::Device::SetNetworkMode(platform::NetworkMode::Offline);
  InterstitialAdmob slot(admob->InterstitialID(), true, false);
  // Far longer than the normal request delay, so the absence of a load is due to the network and
  // not to an early check.
  Run(10);
  EXPECT_TRUE(CallTimes(AdmobSdk(), "load", "interstitial").empty());
  EXPECT_TRUE(slot.isRequesting());
  // IsAvailable can itself lead to a request, so it is called here on purpose; the count of
  // exactly one load below shows that the waiting request was not doubled.
  EXPECT_FALSE(slot.IsAvailable()) << "asking while a request waits...";
  platform::Device::SetNetworkMode(platform::NetworkMode::Online);
  Run(0.2f);
  EXPECT_EQ(CallTimes(AdmobSdk(), "load", "interstitial").size(), 1u) << "...starts no second request";
}

// Tries the slot's own schedule, an explicit Request and an availability check. None may reach the
// SDK or leave the slot marked as requesting, which would block it as if an answer were still due.
TEST_F(AdSlotTest, AnEmptyIdentifierIsSaidOnceAndNeverRequests) {
  Start();
  testing_support::ScopedLogCapture log;
  InterstitialAdmob slot("", true, false);
  slot.Request();
  EXPECT_FALSE(slot.IsAvailable());
  Run(3);
  EXPECT_TRUE(log.Contains("slot id was empty!"));
  EXPECT_FALSE(slot.isRequesting());
  EXPECT_TRUE(CallTimes(AdmobSdk(), "load", "interstitial").empty());
}

// Calls the SDK handlers directly with a foreign and then with the slot's own ad unit. Were the
// filter missing, another slot's failure would raise this one's retry count, or its success would
// end a request still under way.
TEST_F(AdSlotTest, SecondNetworkEventsOfAnotherAdUnitLeaveTheSlotAlone) {
  Start();
  Zelk::Api::Ads::InterstitialMax slot("unit-a", false, false);
  slot.Request();
  ASSERT_TRUE(slot.isRequesting());
  slot.OnAdFailedToLoad("unit-b", std::nullopt);
  slot.OnAdLoaded("unit-b", {});
  EXPECT_TRUE(slot.isRequesting());
  EXPECT_EQ(slot.retryCount(), 0);
  // The same kind of event with the matching unit ends the request and counts one retry, so the
  // silence above came from the filter.
  slot.OnAdFailedToLoad("unit-a", platform::SdkAdError{3, "NoFill", "No fill."});
  EXPECT_FALSE(slot.isRequesting());
  EXPECT_EQ(slot.retryCount(), 1);
}

TEST_F(AdSlotTest, EverySdkAnswerReachesTheGameOnTheMainThreadThroughTheScheduler) {
  Start();
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::string> seen;
  bool offMain = false;
  // Records the order of the answers and remembers if any came from another thread. The flag is
  // never reset, so one stray call is enough to fail the test.
  auto note = [&](const char* what) {
    if (std::this_thread::get_id() != mainThread) offMain = true;
    seen.push_back(what);
  };
  Zelk::Api::Ads::RewardedVideoAdmob slot(admob->RewardID(), false);
  slot.onAdLoaded = [&] { note("loaded"); };
  slot.onAdDisplayed = [&] { note("displayed"); };
  slot.onAdPaid = [&](const Zelk::Api::Ads::AdValue& v, const std::string& type) {
    note("paid");
    EXPECT_GT(v.value, 0);
    EXPECT_EQ(type, "RewardedVideo");
  };
  slot.Request();
  ASSERT_TRUE(RunUntil([&] { return !seen.empty(); }, 3));
  int rewards = 0, closes = 0;
  slot.Show("test", [&] { note("reward"), ++rewards; }, [&] { note("closed"), ++closes; });
  ASSERT_TRUE(RunUntil([&] { return closes > 0; }, 5));
  // Leaves time for a repeated answer, which would lengthen the recorded list.
  Run(0.5f);
  EXPECT_FALSE(offMain) << "an answer ran on the SDK thread";
  // The exact list fixes the order as well as the number: the revenue report comes before the
  // reward, and the reward before the close.
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "displayed", "paid", "reward", "closed"}));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(AdSlotTest, ACollapsibleBottomBannerCarriesItsSideAndAFreshIdEachTimeAndOnlyTheFirstLoadWaits) {
  Start();
  int changes = 0;
  Zelk::Api::Ads::BannerAdmob banner(admob->BannerID(), Zelk::Api::Ads::BannerSize::AdaptiveBanner, true, true,
                                     true, 5, false, [&] { ++changes; });
  // Stops just short of the 6 s total, and the next step goes to 6.2 s, so the banner request is
  // pinned to that narrow window.
  Run(5.9f);  // 1 s request delay + 5 s first-show delay
  EXPECT_FALSE(AdmobSdk().HasBanner(admob->BannerID()));
  Run(0.3f);
  ASSERT_TRUE(AdmobSdk().HasBanner(admob->BannerID()));
  auto first = AdmobSdk().lastBannerExtras(admob->BannerID());
  EXPECT_EQ(first["collapsible"], "bottom");
  EXPECT_EQ(first["collapsible_request_id"].size(), 36u);
  ASSERT_TRUE(RunUntil([&] { return banner.isBannerShowing(); }, 2));
  EXPECT_GT(banner.BannerHeight(), 0);
  banner.Destroy();
  Run(0.1f);
  EXPECT_EQ(banner.BannerHeight(), 0);
  banner.Show();  // no view: asks for a new one, without the first-show delay
  // Enough for the 1 s request delay alone. If the 5 s first-show delay applied again, no new
  // request would have gone out and the id would still be the first one.
  Run(1.3f);
  auto second = AdmobSdk().lastBannerExtras(admob->BannerID());
  EXPECT_NE(second["collapsible_request_id"], first["collapsible_request_id"]);
  EXPECT_TRUE(RunUntil([&] { return banner.isBannerShowing(); }, 1));
  // At least three changes: the banner appears, is destroyed, and appears again.
  EXPECT_GE(changes, 3);
}

}  // namespace
}  // namespace ads_test
