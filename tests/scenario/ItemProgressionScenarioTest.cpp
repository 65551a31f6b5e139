// The progression item on the run summary, pressed by a finger: the badge filling by the run's
// share, the item offer when the badge is full (or still pending from an earlier run), its claim by
// video and its rejection, and the summary's dial coming after.
#include <gtest/gtest.h>

#include "persistence/UserData.h"
#include "screens/ItemProgressionUI.h"
#include "tests/scenario/ProgressionScreensWorld.h"

namespace {

using namespace Brinehold::Skyvolt;
using Zelk::UserData;

constexpr const char* kOffer = "ItemOfferPopup/MainFrame";
constexpr const char* kBadge = "EndGameInfoUI/MainFrame/Body/ItemProgressionUI/Badge";
constexpr const char* kDial = "EndGameInfoUI/MainFrame/Body/Bonus";

class ItemProgressionScenario : public scenario::ProgressionScreensWorld {
 protected:
  // Level 1 won (no mystery box after it) with `earned` of the first item saved and a share per run
  // of `share` percent.
  void WinWith(float earned, float share, bool pending = false) {
    auto data = Shipped();
    ASSERT_FALSE(data->itemProgressionData.data.empty());
    data->itemProgressionData.data[0].progressAddValue = share;
    Use(std::move(data));
    UserData::SetItemProgression(earned);
    UserData::SetCanGetCurrentProgressItem(pending);
    Load();
    Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnEndGame(true));
  }
  bool Until(const std::string& name, float seconds = 6) {
    return RunUntil([&] { return Shown(name); }, seconds);
  }
};

TEST_F(ItemProgressionScenario, AFullBadgeOpensTheOfferAndItsVideoClaimsTheItem) {
  WithAds();
  UserData::SetYearAdded(9);  // model 0 (1900) with 9 years: one more reaches model 1 (1910)
  const int32_t yearLevel = UserData::YearLevel(), yearCost = UserData::YearCost();
  const float rate = UserData::FireRateAdded(), range = UserData::FireRangeAdded(), damage = UserData::DamageAdded();
  WinWith(0.9f, 20);

  ASSERT_TRUE(Until(kOffer));
  Frames(1);  // the offer's first run fills its rows
  EXPECT_EQ(TextOf(std::string(kBadge) + "/Percent"), "100%") << "the fill stops at full";
  EXPECT_NEAR(UserData::ItemProgression(), 1.1f, 1e-5f) << "the share is stored uncapped";
  EXPECT_TRUE(UserData::CanGetCurrentProgressItem());
  EXPECT_FALSE(Shown(kDial)) << "the dial waits for the offer";
  EXPECT_EQ(TextOf("ItemOfferPopup/MainFrame/Body/Name"), "Leather Cap");
  EXPECT_EQ(TextOf("Stats/RowYear/Name"), "Year");
  EXPECT_EQ(TextOf("Stats/RowYear/New"), "+1");

  EXPECT_FALSE(Shown("ItemOfferPopup/MainFrame/Body/Reject"));
  Seconds(3.1f);
  EXPECT_TRUE(Shown("ItemOfferPopup/MainFrame/Body/Reject")) << "LATER comes 3 s after the offer";

  ASSERT_TRUE(VideoReady());
  Press("ItemOfferPopup/MainFrame/Body/Claim");
  ASSERT_TRUE(RunUntil([&] { return !Shown(kOffer); }, 20)) << "the video's reward closes the offer";
  EXPECT_EQ(UserData::ItemProgressLevel(), 1) << "the chain moves on";
  EXPECT_EQ(UserData::ItemProgression(), 0);
  EXPECT_FALSE(UserData::CanGetCurrentProgressItem());
  EXPECT_EQ(UserData::YearLevel(), yearLevel + 1);
  EXPECT_EQ(UserData::YearCost(), yearCost + 100);
  EXPECT_FLOAT_EQ(UserData::FireRateAdded(), rate + 1);
  EXPECT_FLOAT_EQ(UserData::FireRangeAdded(), range + 1);
  EXPECT_FLOAT_EQ(UserData::DamageAdded(), damage + 1);
  EXPECT_EQ(UserData::PlaneLevel(), 1) << "the year of the item reached the next model";
  EXPECT_EQ(UserData::YearAdded(), 0);

  ASSERT_TRUE(Until(kDial, 2)) << "the badge flies to its place, then the dial";
}

TEST_F(ItemProgressionScenario, AShareShortOfFullCountsUpAndGoesStraightOnToTheDial) {
  WinWith(0.5f, 20);
  ASSERT_TRUE(Until(kBadge));
  ASSERT_TRUE(Until(kDial, 3));
  EXPECT_EQ(TextOf(std::string(kBadge) + "/Percent"), "70%");
  EXPECT_NEAR(UserData::ItemProgression(), 0.7f, 1e-5f);
  EXPECT_FALSE(UserData::CanGetCurrentProgressItem());
  EXPECT_FALSE(Shown(kOffer));
  EXPECT_FALSE(Shown("ItemProgressionUI/Title")) << "no NEW ITEM line for a part";
  // The badge rests small at its place by the dial.
  auto* badge = ui.Find(kBadge);
  auto* place = ui.Find("ItemProgressionUI/BadgePlace");
  ASSERT_TRUE(badge && place);
  EXPECT_NEAR(badge->transform().localScale().x, place->transform().localScale().x, 1e-3f);
  // The summary's continue button counts from the dial.
  Seconds(2.8f);
  EXPECT_FALSE(Shown("EndGameInfoUI/MainFrame/Body/Next"));
  Seconds(0.4f);
  EXPECT_TRUE(Shown("EndGameInfoUI/MainFrame/Body/Next"));
}

TEST_F(ItemProgressionScenario, FiveRunsOfTwentyPercentCompleteTheItem) {
  // Float shares that sum to exactly one in decimals must still count as a full item.
  WinWith(0.8f, 20);
  ASSERT_TRUE(Until(kOffer));
  EXPECT_EQ(TextOf(std::string(kBadge) + "/Percent"), "100%");
}

TEST_F(ItemProgressionScenario, ARejectedItemIsOfferedAgainAtOnceAfterTheNextRun) {
  // Rejected in the last run: the offer is still pending.
  WinWith(1.2f, 20, true);
  ASSERT_TRUE(Until(kOffer));
  EXPECT_FALSE(Shown(kBadge)) << "no badge: the item is complete already";
  EXPECT_NEAR(UserData::ItemProgression(), 1.2f, 1e-5f) << "no share is added on this path";
  Seconds(3.1f);
  Press("ItemOfferPopup/MainFrame/Body/Reject");
  ASSERT_TRUE(Until(kDial, 2));
  EXPECT_FALSE(Shown(kOffer));
  EXPECT_TRUE(UserData::CanGetCurrentProgressItem()) << "still pending for the next run";
  EXPECT_EQ(UserData::ItemProgressLevel(), 0);
}

TEST_F(ItemProgressionScenario, WithEveryItemClaimedTheSummaryShowsTheDialAtOnce) {
  for (int past : {0, 1}) {
    SCOPED_TRACE(past);
    TearDown();
    SetUp();
    const int items = static_cast<int>(Shipped()->itemProgressionData.data.size());
    UserData::SetItemProgressLevel(items + past);
    WinWith(0.3f, 20);
    ASSERT_TRUE(Until(kDial));
    EXPECT_FALSE(Shown(kBadge));
    EXPECT_FALSE(Shown(kOffer));
    EXPECT_NEAR(UserData::ItemProgression(), 0.3f, 1e-5f);
  }
}

}  // namespace
