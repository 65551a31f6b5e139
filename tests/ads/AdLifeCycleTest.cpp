// What a caller relies on through a full-screen ad's life, whatever the SDK does: one close, a
// reward only when watched to the end, never twice, the mask always down, and the analytics calls
// of each step.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ads/AdsWorld.h"

namespace ads_test {
namespace {

class AdLifeCycleTest : public AdsWorld {
 protected:
  // Looks for the name alone; how often or in what order an event was sent is not compared.
  bool Has(const std::vector<std::string>& events, const std::string& name) {
    return std::find(events.begin(), events.end(), name) != events.end();
  }
};

// Takes the undisturbed path: load, show, watch to the end, reward, close. The caller gives two
// callbacks, and the test checks their number as well as their order.
TEST_F(AdLifeCycleTest, AWatchedRewardedVideoPaysOnceThenClosesAndReportsEachStep) {
  Start();
  AdsManager& ads = Ads();
  ASSERT_TRUE(RunUntil([&] { return ads.HasRewardVideo(); }, 5));
  int success = 0, closed = 0;
  bool successBeforeClose = false;
  // The flag is computed inside the close callback, so it becomes true when exactly one reward has
  // arrived by then. A reward paid after the close would leave it false even though the totals
  // would look right.
  ads.ShowRewardVideo("permanent_year", [&] { ++success; }, [&] { successBeforeClose = success == 1, ++closed; }, true);
  EXPECT_TRUE(MaskShowing());
  ASSERT_TRUE(RunUntil([&] { return closed > 0; }, 5));
  // The extra second gives a late or repeated callback time to arrive before the counts are
  // compared.
  Run(1);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(successBeforeClose);
  EXPECT_FALSE(MaskShowing());
  EXPECT_FALSE(ads.IsAdShowing());
  const auto events = AnalyticsEvents();
  for (const char* e : {"ads_reward_click", "ads_reward_loaded", "ads_reward_show", "ads_reward_completed",
                        "ad_impression"})
    EXPECT_TRUE(Has(events, e)) << e;
}

// The close callback ends the attempt whatever the outcome, so a caller may resume its flow there
// but must grant the prize in the success callback.
TEST_F(AdLifeCycleTest, ClosingARewardedVideoEarlyGivesNoRewardButEndsTheAttempt) {
  Start();
  AdsManager& ads = Ads();
  ASSERT_TRUE(RunUntil([&] { return ads.HasRewardVideo(); }, 5));
  int success = 0, closed = 0;
  ads.ShowRewardVideo("gacha_morekey", [&] { ++success; }, [&] { ++closed; }, true);
  // Gives the overlay a moment to appear; its close button has to exist before it can be pressed,
  // and the ad must not yet have run to its end.
  Run(0.2f);
  platform::UiDriver ui(engine);
  ASSERT_TRUE(ui.Press("TestAd/Close")) << "the player's finger on the overlay's close button";
  ASSERT_TRUE(RunUntil([&] { return closed > 0; }, 3));
  Run(1);
  EXPECT_EQ(success, 0);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(MaskShowing());
  EXPECT_FALSE(Has(AnalyticsEvents(), "ads_reward_completed"));
}

// Loading works here and showing does not, so the failure arrives after the manager has accepted
// the request. Both networks get the same settings, so the result does not depend on which one
// serves.
TEST_F(AdLifeCycleTest, AShowThatFailsEndsTheCallersFlowOnceAndIsReported) {
  nlohmann::json net = Network();
  net["interstitial"]["show"] = {{"delay", 0.1}, {"fail", "always"}, {"error", "Ad expired."}};
  net["rewarded"]["show"] = {{"delay", 0.1}, {"fail", "always"}, {"error", "Ad expired."}};
  sdk["max"] = net;
  sdk["admob"] = net;
  Start();
  AdsManager& ads = Ads();
  ASSERT_TRUE(RunUntil([&] { return ads.HasInterstitial() && ads.HasRewardVideo(); }, 5));
  int inter = 0, success = 0, closed = 0;
  // Capping is off for this call, so the request goes to the networks instead of ending early on
  // the time limits.
  ads.ShowInterstitial("EndGame", [&] { ++inter; }, false);
  ASSERT_TRUE(RunUntil([&] { return inter > 0; }, 3));
  ads.ShowRewardVideo("bonus_income", [&] { ++success; }, [&] { ++closed; }, true);
  ASSERT_TRUE(RunUntil([&] { return closed > 0; }, 3));
  // Two more seconds would reveal a second end of either flow, for instance from a failure
  // followed by a close.
  Run(2);
  EXPECT_EQ(inter, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(success, 0);
  EXPECT_FALSE(MaskShowing());
  const auto events = AnalyticsEvents();
  EXPECT_TRUE(Has(events, "ads_interstitial_show_fail"));
  EXPECT_TRUE(Has(events, "ads_rewardedvideo_show_fail"));
  // The count is of interstitials displayed, so a failed show leaves it at 0.
  EXPECT_EQ(AdsManager::InterShowCount(), 0);
}

// The last argument of ShowRewardVideo decides whether the player is told. The close callback runs
// either way, so two requests give closed == 2 with success still 0.
TEST_F(AdLifeCycleTest, NothingLoadedShowsTheNoticeOnlyWhenAskedAndNeverPays) {
  sdk["admob"] = Network(0.2, 0);
  sdk["max"] = Network(0.2, 0);
  Start();
  AdsManager& ads = Ads();
  Run(4);  // the slots exist and their first loads came back empty
  int success = 0, closed = 0;
  ads.ShowRewardVideo("permanent_firerange", [&] { ++success; }, [&] { ++closed; }, false);
  auto* notice = Brinehold::Skyvolt::NoticeText::Instance();
  ASSERT_NE(notice, nullptr);
  // Passes when the notice has no text object yet as well as when that object is inactive.
  EXPECT_FALSE(notice->noticeText && notice->noticeText->gameObject().activeSelf()) << "silent when not asked";
  ads.ShowRewardVideo("permanent_firerange", [&] { ++success; }, [&] { ++closed; }, true);
  ASSERT_TRUE(notice->noticeText);
  EXPECT_EQ(notice->noticeText->text, "AD NOT AVAILABLE!");
  EXPECT_EQ(success, 0);
  EXPECT_EQ(closed, 2);
  const auto events = AnalyticsEvents();
  EXPECT_TRUE(Has(events, "ads_rewardedvideo_load_fail"));
  EXPECT_TRUE(Has(events, "ads_interstitial_load_fail"));
}

TEST_F(AdLifeCycleTest, InterstitialsDisplayedAreCountedAcrossRestartsAndReportedWithTheirCount) {
  Start();
  // Stored before the manager is first asked for, so the count has to continue from the saved
  // value: 4 plus the two shown below gives 6.
  platform::Prefs::Store().SetInt("AdInterShowCount", 4);  // four from earlier launches
  AdsManager& ads = Ads();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(RunUntil([&] { return ads.HasInterstitial(); }, 5));
    // Declared inside the loop, so each round waits for its own callback and a second call would
    // make it 2.
    int done = 0;
    ads.ShowInterstitial("EndGame", [&] { ++done; }, true);
    ASSERT_TRUE(RunUntil([&] { return done == 1; }, 5));
  }
  Run(1);
  // A capped request runs its callback too, so the callbacks alone would not prove that both ads
  // were displayed; the total does.
  EXPECT_EQ(AdsManager::InterShowCount(), 6);
  const auto events = AnalyticsEvents();
  EXPECT_TRUE(Has(events, "ad_inter_show"));
  EXPECT_TRUE(Has(events, "ad_inter_loaded"));
}

// Follows the height, the change notice and the overlay's list of banners together, because layout
// code depends on the height falling back to 0 when the banner goes.
TEST_F(AdLifeCycleTest, TheBannerShowsAtTheBottomAndDestroyThenShowBringsAFreshOne) {
  Start();
  AdsManager& ads = Ads();
  int changes = 0;
  // Subscribed before a banner exists, so the first appearance is among the counted changes.
  ads.SubscribeBannerHeightChanged([&] { ++changes; });
  EXPECT_EQ(ads.GetBannerHeight(), 0) << "before the first banner request";
  ASSERT_TRUE(RunUntil([&] { return ads.GetBannerHeight() > 0; }, 6));
  EXPECT_GE(changes, 1);
  auto* overlay = platform::SdkOverlay::Existing();
  ASSERT_NE(overlay, nullptr);
  // Two networks are set up, yet a single banner may be on screen.
  EXPECT_EQ(overlay->bannerKeys().size(), 1u);
  ads.DestroyBanner();
  Run(0.1f);
  EXPECT_EQ(ads.GetBannerHeight(), 0);
  EXPECT_TRUE(overlay->bannerKeys().empty());
  ads.ShowBanner();
  EXPECT_TRUE(RunUntil([&] { return ads.GetBannerHeight() > 0; }, 3));
  // One key again: the new banner takes the destroyed one's place and does not stack on it.
  EXPECT_EQ(overlay->bannerKeys().size(), 1u);
}

}  // namespace
}  // namespace ads_test
