// The showing policy: capping over time and settings, the second network first, the after-reward
// pause also after a rewarded request that found nothing, app-open and interstitial on resume.
#include <gtest/gtest.h>

#include "tests/ads/AdsWorld.h"
#include "tests/support/LogCapture.h"

namespace ads_test {
namespace {

class AdsPolicyTest : public AdsWorld {
 protected:
  // Sets the game time directly, so a case at 1000 s costs nothing to reach. The capping compares
  // this time with the stamps.
  void SetClock(double seconds) { engine.clock().time = seconds; }
};

// One row of the capping table: which networks use interstitials, their limits in seconds, the
// present time, the two last-shown stamps and the expected answer.
struct CappingCase {
  const char* name;
  bool maxInter, admobInter;
  int64_t maxCap, maxAfterReward, admobCap, admobAfterReward;
  double now, lastInter, lastReward;  // NaN-free: -100 is "never"
  bool ready;
};

// The elapsed time must reach the limit, equality included. With a stamp of -100 and a limit of
// 120, time 19.9 gives 119.9 and is refused, while 20 gives 120 and passes.
TEST_F(AdsPolicyTest, InterCappingReadyFollowsTheServingNetworksValuesOverTime) {
  const CappingCase cases[] = {
      {"launch: stamps at -100 pass 30/20 at once", true, true, 30, 20, 30, 20, 0.0, -100, -100, true},
      {"120 s capping holds the first 20 s", true, false, 120, 0, 0, 0, 19.9, -100, -100, false},
      {"120 s capping passes at 20 s", true, false, 120, 0, 0, 0, 20.0, -100, -100, true},
      {"just short of the interstitial capping", true, true, 30, 0, 0, 0, 59.9, 30, -100, false},
      {"exactly the interstitial capping", true, true, 30, 0, 0, 0, 60.0, 30, -100, true},
      {"after-reward capping holds", true, true, 0, 20, 0, 0, 119.9, -100, 100, false},
      {"after-reward capping passes", true, true, 0, 20, 0, 0, 120.0, -100, 100, true},
      {"second network's values win over the first's", true, true, 0, 0, 500, 500, 10.0, 5, 5, true},
      {"first network's values when the second has no interstitials", false, true, 0, 0, 500, 0, 10.0, 5, -100,
       false},
      {"no network uses interstitials: never ready", false, false, 0, 0, 0, 0, 1000.0, -100, -100, false},
  };
  Start();
  AdsManager& ads = Ads();
  // Each round writes all the settings, the clock and both stamps, so no row depends on the one
  // before it.
  for (const CappingCase& c : cases) {
    max->useInterstitialAd = c.maxInter;
    admob->useInterstitialAd = c.admobInter;
    max->interCapping = c.maxCap;
    max->interAfterRewardCapping = c.maxAfterReward;
    admob->interCapping = c.admobCap;
    admob->interAfterRewardCapping = c.admobAfterReward;
    SetClock(c.now);
    ads.lastInterShowAtTime = static_cast<float>(c.lastInter);
    ads.lastRewardShowAtTime = static_cast<float>(c.lastReward);
    EXPECT_EQ(ads.InterCappingReady(), c.ready) << c.name;
  }
}

TEST_F(AdsPolicyTest, SetUpPutsTheStampsAHundredSecondsBeforeLaunchOnlyForUsedFormats) {
  // The settings exist from here on, but the manager is created later, by Ads(). The switches have
  // to change in between, because the manager's set-up reads them.
  Start();
  admob->useInterstitialAd = false;
  admob->useAOAAd = false;
  max->useInterstitialAd = false;
  AdsManager& ads = Ads();
  EXPECT_EQ(ads.lastInterShowAtTime, 0);
  // The rewarded stamp stays at 0 too, although the switches changed here are those of
  // interstitials and app-open ads.
  EXPECT_EQ(ads.lastRewardShowAtTime, 0);
  EXPECT_EQ(ads.lastAOAShowAtTime, 0);
}

// The placement name serves as the trace of how far a request got: a capped one leaves it
// untouched.
TEST_F(AdsPolicyTest, ACappedInterstitialRunsItsCallbackAtOnceWithoutMaskAndUncappedIgnoresTheTimes) {
  Start();
  max->interCapping = 1000;
  AdsManager& ads = Ads();
  // With a stamp of 0 and a limit of 1000, a request in the first 1000 s of game time is capped.
  ads.lastInterShowAtTime = 0;
  int calls = 0;
  ads.ShowInterstitial("EndGame", [&] { ++calls; }, true);
  EXPECT_EQ(calls, 1) << "capped: the callback runs inside the call";
  EXPECT_FALSE(ads.IsAdShowing());
  // capping false: asks the networks (nothing loaded yet, so it still ends at once, through the mask)
  ads.ShowInterstitial("EndGame", [&] { ++calls; }, false);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(ads.IsAdShowing());
  EXPECT_FALSE(MaskShowing());
  EXPECT_EQ(ads.currentPlacement, "EndGame") << "uncapped: it went on to the networks";
}

TEST_F(AdsPolicyTest, WithBothNetworksLoadedOnlyTheSecondNetworksInterstitialShows) {
  Start();
  AdsManager& ads = Ads();
  // Asks the two SDKs themselves, because the manager's HasInterstitial is already true with one
  // network loaded and would not prove that there was a choice.
  ASSERT_TRUE(RunUntil([&] { return MaxSdk().IsReady(platform::AdFormat::Interstitial, max->InterstitialID()) &&
                                    AdmobSdk().IsReady(platform::AdFormat::Interstitial, admob->InterstitialID()); },
                       8));
  int calls = 0;
  ads.ShowInterstitial("Retry", [&] { ++calls; }, true);
  EXPECT_TRUE(ads.IsAdShowing());
  EXPECT_TRUE(MaskShowing());
  EXPECT_EQ(MaxSdk().showing(), 1);
  EXPECT_EQ(AdmobSdk().showing(), 0);
  ASSERT_TRUE(RunUntil([&] { return calls > 0; }, 5)) << "the headless overlay closes after its countdown";
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ads.IsAdShowing());
  EXPECT_FALSE(MaskShowing());
  // The stamp lies within 0.1 s of the end of the ad, so the next limit is counted from about the
  // time the player returns.
  EXPECT_NEAR(ads.lastInterShowAtTime, platform::Time::time(), 0.1);
  EXPECT_EQ(AdsManager::InterShowCount(), 1);
  // Checked over the ad's whole life: the first network was not asked to show, not even as a
  // second attempt.
  EXPECT_EQ(CallTimes(AdmobSdk(), "show", "interstitial").size(), 0u);
}

// The pause after a rewarded video counts from the request, even if no video was found. Otherwise
// a player who asked for a reward in vain could get an interstitial straight afterwards.
TEST_F(AdsPolicyTest, ARewardedRequestThatFindsNothingStampsTheTimeAndHoldsTheNextInterstitial) {
  sdk["admob"] = Network(0.2, 0);
  sdk["max"] = Network(0.2, 0);
  remote["ad_inter_after_reward_capping"] = 20;
  Start();
  AdsManager& ads = Ads();
  // This wait also lets the remote limit of 20 s arrive, on which the refusal at the end depends.
  Run(3);  // the slots exist, every load comes back empty
  ASSERT_FALSE(ads.HasRewardVideo());
  int success = 0, closed = 0;
  // No frame passes between this reading and the request, so the stamp can be compared for
  // equality.
  const float asked = platform::Time::time();
  ads.ShowRewardVideo("permanent_firerate", [&] { ++success; }, [&] { ++closed; }, false);
  EXPECT_EQ(success, 0);
  EXPECT_EQ(closed, 1);
  EXPECT_FLOAT_EQ(ads.lastRewardShowAtTime, asked);
  EXPECT_FALSE(MaskShowing());
  int inter = 0;
  ads.ShowInterstitial("EndGame", [&] { ++inter; }, true);
  // The callback count alone would be the same for an attempt that found no ad; the unchanged
  // placement is what tells the two apart.
  EXPECT_EQ(inter, 1);
  EXPECT_EQ(ads.currentPlacement, "permanent_firerate") << "held back by the after-reward capping";
}

TEST_F(AdsPolicyTest, ShowAOAWhileAnotherAdShowsRunsTheCallbackAndShowsNothing) {
  Start();
  AdsManager& ads = Ads();
  ASSERT_TRUE(RunUntil([&] { return ads.HasAOA(); }, 5));
  // Stands for another ad on screen by setting the flag alone, so the app-open ad is loaded and
  // the flag is the one reason for refusing it.
  ads.SetIsAdShowing(true);
  int calls = 0;
  ads.ShowAOA([&] { ++calls; });
  // The callback has already run when ShowAOA returns, so a caller waiting for it is not left
  // hanging.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(AdmobSdk().showing(), 0);
  ads.SetIsAdShowing(false);
  // The same request with the flag cleared does show the ad, and its callback comes at the close,
  // taking calls to 2.
  ads.ShowAOA([&] { ++calls; });
  EXPECT_EQ(AdmobSdk().showing(), 1);
  ASSERT_TRUE(RunUntil([&] { return calls == 2; }, 5));
  EXPECT_NEAR(ads.lastAOAShowAtTime, platform::Time::time(), 0.1);
}

// Goes through the resume rules in order of precedence: the skip flag, an ad already showing, the
// app-open ad, and last the interstitial.
TEST_F(AdsPolicyTest, ReturnsFromTheBackgroundShowAppOpenThenInterstitialAndPauseInsideAppSkipsOne) {
  Start();
  AdsManager& ads = Ads();
  ASSERT_TRUE(RunUntil([&] { return ads.HasAOA() && ads.HasInterstitial(); }, 8));
  Run(1);  // remote values are in

  AdsManager::SetPauseInsideApp(true);
  ads.OnApplicationPause(true);
  // This resume uses up the flag, which covers a single return; the next one is treated normally.
  ads.OnApplicationPause(false);
  EXPECT_FALSE(ads.IsAdShowing()) << "the review flow's return shows nothing";
  EXPECT_FALSE(AdsManager::PauseInsideApp()) << "and the flag is spent";

  ads.OnApplicationPause(false);
  EXPECT_EQ(AdmobSdk().showing(), 1) << "app-open first";
  ads.OnApplicationPause(false);  // a resume while the ad shows is ignored
  EXPECT_EQ(AdmobSdk().showing() + MaxSdk().showing(), 1);
  // The running ad has to end first, since a resume during it is ignored and the next step would
  // test nothing.
  ASSERT_TRUE(RunUntil([&] { return !ads.IsAdShowing(); }, 5));

  // An app-open ad was shown moments ago, so a limit of 1000 s rules it out for the next resume.
  admob->aoaResumeCapping = 1000;  // no app-open now: the interstitial comes instead
  ASSERT_TRUE(RunUntil([&] { return ads.HasInterstitial(); }, 5));
  ads.OnApplicationPause(false);
  EXPECT_EQ(MaxSdk().showing(), 1);
  EXPECT_EQ(ads.currentPlacement, "AppResume");
  ASSERT_TRUE(RunUntil([&] { return !ads.IsAdShowing(); }, 5));
}

// The remote values arrive some time after start-up, so the asset's own numbers apply until then
// and are overwritten afterwards.
TEST_F(AdsPolicyTest, RemoteValuesReplaceTheAssetsCappingOnceAvailableAndNeverReachTheSecondNetworksAppOpen) {
  remote = {{"ad_inter_capping", 45}, {"ad_aoa_resume", false}, {"ad_aoa_capping", 77}};
  Start();
  // A value that differs from the remote 45 makes it visible which source is in force at each
  // check.
  max->interCapping = 12;
  Ads();
  EXPECT_EQ(max->interCapping, 12) << "before remote configuration is available";
  Run(3);
  EXPECT_EQ(max->interCapping, 45);
  EXPECT_EQ(admob->interCapping, 45);
  // This limit has no entry in the remote values above, and it reads 0 once the others have
  // arrived.
  EXPECT_EQ(max->interAfterRewardCapping, 0) << "no remote value: 0";
  EXPECT_FALSE(admob->aoaResumeEnable);
  EXPECT_EQ(admob->aoaResumeCapping, 77);
  // The remote 77 goes to the first network alone; the second one's app-open values stay at 0 and
  // off.
  EXPECT_EQ(max->AoaResumeCapping(), 0);
  EXPECT_FALSE(max->AoaResumeEnable());
}

}  // namespace
}  // namespace ads_test
