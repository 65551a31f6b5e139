// The screen flow of the game scene, headless, pressed by name as a finger would: home -> play ->
// the run's end -> the end-of-run screens -> the reload into the next level. The road is cleared
// and the run is ended through the plane group, as a pillar or the end trigger would end it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <climits>
#include <string>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDriver.h"
#include "screens/EndGameInfoUI.h"
#include "screens/EndGameOfferUI.h"
#include "screens/EndGameUI.h"
#include "screens/ProgesstionEndGame.h"
#include "screens/RewardModelUI.h"
#include "screens/UICtrl.h"
#include "tests/scenario/GameSceneWorld.h"

namespace {

using namespace Brinehold::Skyvolt;
using Zelk::UserData;

const char* kNext = "EndGameInfoUI/MainFrame/Body/Next";
const char* kSkip = "EndGameOfferUI/MainFrame/Body/Skip";
const char* kRangeButton = "EndGameOfferUI/MainFrame/Body/FireRangeRow/FireRangeButton";
const char* kRangeAdButton = "EndGameOfferUI/MainFrame/Body/FireRangeRow/FireRangeAdButton";
const char* kIncomeButton = "EndGameOfferUI/MainFrame/Body/IncomeRow/IncomeButton";

// Counts the currency-bar switches the screens raise.
class BarJournal : public platform::Component {
 public:
  void Awake() override {
    Zelk::EventDispatcherExtension::AddListener<EventDefine::OnSwitchCurrencyBar>(
        this, [this](EventDefine::OnSwitchCurrencyBar e) { last = e; ++count; }, false);
  }
  EventDefine::OnSwitchCurrencyBar last;
  int count = 0;
};

class ScreenFlow : public scenario::GameSceneWorld {
 protected:
  void SetUp() override {
    GameSceneWorld::SetUp();
    engine.AddSystem<platform::UISystem>();
  }

  // A player who has earned every progression item: the summary opens with the dial at once, with
  // no item badge filling first.
  static void EarnEveryItem() {
    const auto& items = GameData::Ins()->itemProgressionData.dataItem();
    UserData::SetItemProgressLevel(static_cast<int32_t>(items.size()) + 1);
  }
  // The scene at Home with an empty road, its cover faded away.
  void LoadHome() {
    LoadGameScene();
    ClearRoad();
    Seconds(0.6f);
  }
  bool Shown(const std::string& path) const { return driver.Find(path) != nullptr; }
  std::string TextOf(const std::string& path) const {
    auto* t = driver.Find<platform::Text>(path);
    return t ? t->text.value() : "<missing " + path + ">";
  }
  // Play pressed on the home screen, then the run ended as a pillar ends it.
  void PlayAndWin() {
    ASSERT_TRUE(driver.Press("HomeUI/Play"));
    ASSERT_EQ(State(), eRunState::Running);
    group->EndGame(true);
  }
  // Steps until the end-of-run summary is open, at most `seconds`.
  bool UntilShown(const std::string& path, float seconds) {
    return RunUntil([&] { return Shown(path); }, seconds);
  }
  // Steps past the reload into the next scene visit: the home screen of a new controller, after the
  // new scene's first frame (the reload happens at the end of a frame; its screens start in the next).
  // The old visit's controller is held by handle (taken while it lives): the new one may well sit at
  // the old one's address.
  bool UntilReloaded(const platform::Handle<UICtrl>& old, float seconds) {
    if (!RunUntil([&] { return !old && UICtrl::Instance() && Shown("HomeUI/Play"); }, seconds))
      return false;
    Frames(1);
    return true;
  }

  platform::UiDriver driver{engine};
};

TEST_F(ScreenFlow, AWonRunCountsTheLevelShowsTheWonScreenAfterTwoAndAHalfSecondsThenReloadsIntoTheNextLevel) {
  EarnEveryItem();
  LoadHome();
  EXPECT_EQ(TextOf("TopGUI/Level"), "Level 1");
  const platform::Handle<UICtrl> ctrl(UICtrl::Instance());
  ASSERT_TRUE(ctrl);
  const uint64_t playTimes = UserData::PlayTimes();
  PlayAndWin();
  // Counted at the end itself: the level once, the play count once more than the start's.
  EXPECT_EQ(UserData::CurrentLevel(), 2);
  EXPECT_EQ(UserData::PlayTimes(), playTimes + 2);
  EXPECT_FALSE(Shown("EndGameInfoUI"));
  Seconds(2.4f);
  EXPECT_FALSE(Shown("EndGameUI")) << "the won screen opens 2.5 s after the end, not before";
  Seconds(0.2f);
  EXPECT_TRUE(Shown("EndGameUI"));
  EXPECT_TRUE(Shown("EndGameInfoUI"));
  EXPECT_EQ(TextOf("EndGameInfoUI/MainFrame/Body/Level"), "LEVEL 1 COMPLETED");
  // The summary's continue button comes 3 s after the bonus opened, not before.
  EXPECT_FALSE(Shown(kNext));
  Seconds(2.8f);
  EXPECT_FALSE(Shown(kNext));
  ASSERT_TRUE(UntilShown(kNext, 0.6f));
  // Pressed twice in a row: one close, one offer.
  ASSERT_TRUE(driver.Press(kNext));
  driver.Click(kNext);
  ASSERT_TRUE(UntilShown(kSkip, 1.5f));
  EXPECT_FALSE(Shown("EndGameInfoUI"));
  // The level does not move again on the way; the skip reloads the scene at the next level.
  Seconds(0.6f);
  ASSERT_TRUE(driver.Press(kSkip));
  ASSERT_TRUE(UntilReloaded(ctrl, 2));
  EXPECT_EQ(UserData::CurrentLevel(), 2);
  EXPECT_EQ(TextOf("TopGUI/Level"), "Level 2");
  EXPECT_EQ(State(), eRunState::Home);
}

TEST_F(ScreenFlow, ALostRunShowsTheRetryScreenAndRetryReloadsTheSameLevel) {
  LoadHome();
  const platform::Handle<UICtrl> ctrl(UICtrl::Instance());
  const uint64_t playTimes = UserData::PlayTimes();
  ASSERT_TRUE(driver.Press("HomeUI/Play"));
  // No part of the run loses; the screens still keep the branch for it.
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnEndGame(false));
  EXPECT_EQ(UserData::CurrentLevel(), 1);
  EXPECT_EQ(UserData::PlayTimes(), playTimes + 2);
  Seconds(1.4f);
  EXPECT_FALSE(Shown("RetryUI"));
  ASSERT_TRUE(UntilShown("RetryUI/MainFrame/Body/Retry", 0.5f));
  EXPECT_FALSE(Shown("EndGameUI"));
  Seconds(0.6f);
  ASSERT_TRUE(driver.Press("RetryUI/MainFrame/Body/Retry"));
  ASSERT_TRUE(UntilReloaded(ctrl, 2));
  EXPECT_EQ(UserData::CurrentLevel(), 1);
  EXPECT_EQ(TextOf("TopGUI/Level"), "Level 1");
}

TEST_F(ScreenFlow, TheRewardPlaneScreenWaitsForItsClaimWhichGivesThreeModelsOnce) {
  UserData::SetPlaneLevel(1);
  UserData::SetYearAdded(4);
  LoadHome();
  ASSERT_TRUE(driver.Press("HomeUI/Play"));
  // The end trigger: the reward screen first, then the end of the run.
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnInitRewardModelUI{});
  group->EndGame(true);
  EXPECT_EQ(UserData::CurrentLevel(), 2);
  Seconds(4);
  EXPECT_FALSE(Shown("EndGameUI")) << "the sequence waits for the claim";
  ASSERT_TRUE(Shown("RewardModelUI/Claim"));
  const PlaneInfo shown = GameData::Ins()->GetPlane(4);
  EXPECT_EQ(TextOf("RewardModelUI/Banner/Year"), fmt::format("{}", shown.year));
  ASSERT_TRUE(driver.Press("RewardModelUI/Claim"));
  driver.Click("RewardModelUI/Claim");
  EventDefine::OnContineusEndGame again(true);
  Zelk::EventDispatcher::Instance()->Dispatch(again);  // a second hand-over changes nothing either
  EXPECT_EQ(UserData::PlaneLevel(), 4);
  EXPECT_EQ(UserData::YearAdded(), 0);
  // 0.5 s, then the 0.5 s fade.
  Seconds(0.9f);
  EXPECT_FALSE(Shown("EndGameUI"));
  ASSERT_TRUE(UntilShown("EndGameInfoUI", 0.3f));
  EXPECT_EQ(UserData::PlaneLevel(), 4);
}

TEST_F(ScreenFlow, TheRewardPlaneOfTheLastModelsIsTheCatalogueLastAndKeepsTheYearsOfAPlayerAlreadyThere) {
  const int last = static_cast<int>(GameData::Ins()->PlaneData.data.size()) - 1;
  ASSERT_GT(last, 3);
  struct Case {
    int from, expected, yearsAfter;
  } cases[] = {{last - 1, last, 0}, {last, last, 6}};
  for (const Case& c : cases) {
    UserData::SetPlaneLevel(c.from);
    UserData::SetYearAdded(6);
    EXPECT_EQ(RewardModelUI::RewardLevel(), c.expected) << c.from;
    platform::GameObject* o = platform::GameObject::Create("Reward");
    auto& reward = o->AddComponent<RewardModelUI>();
    reward.RewardModelEndGame();
    EXPECT_EQ(UserData::PlaneLevel(), c.expected) << c.from;
    EXPECT_EQ(UserData::YearAdded(), c.yearsAfter) << c.from;
    platform::Object::Destroy(o);
    Frames(1);
  }
}

TEST_F(ScreenFlow, TheOfferSellsRangeForCashUntilItRunsShortThenOffersTheVideo) {
  UserData::SetCash(150, false);
  LoadHome();
  PlayAndWin();
  ASSERT_TRUE(UntilShown(kNext, 12));  // after the item badge, the dial, its 3 s
  ASSERT_TRUE(driver.Press(kNext));
  ASSERT_TRUE(UntilShown(kRangeButton, 1.5f));
  Seconds(0.6f);
  EXPECT_EQ(TextOf(std::string(kRangeButton) + "/Price"), "$100");
  EXPECT_EQ(TextOf(std::string(kRangeButton) + "/Level"), "Level 1");
  const float range = UserData::FireRangeAdded();
  ASSERT_TRUE(driver.Press(kRangeButton));
  EXPECT_EQ(UserData::CurrentCash(), 50u);
  EXPECT_EQ(UserData::FireRangeCost(), 125);
  EXPECT_EQ(UserData::FireRangeLevel(), 1);
  EXPECT_FLOAT_EQ(UserData::FireRangeAdded(), range + 1);
  // 50 < 125: the video button takes the cash button's place, showing the new level.
  EXPECT_FALSE(Shown(kRangeButton));
  ASSERT_TRUE(Shown(kRangeAdButton));
  EXPECT_EQ(TextOf(std::string(kRangeAdButton) + "/Level"), "Level 2");
  // The income (also $100) was already out of reach after the purchase.
  EXPECT_FALSE(Shown(kIncomeButton));
  // The video with nothing loaded: the notice, no upgrade.
  ASSERT_TRUE(driver.Press(kRangeAdButton));
  EXPECT_EQ(UserData::FireRangeLevel(), 1);
}

TEST_F(ScreenFlow, TwoIncomePurchasesRaiseTheIncomeFactorByTheMultiplierEach) {
  UserData::SetCash(1000, false);
  LoadHome();
  PlayAndWin();
  ASSERT_TRUE(UntilShown(kNext, 12));  // after the item badge, the dial, its 3 s
  ASSERT_TRUE(driver.Press(kNext));
  ASSERT_TRUE(UntilShown(kIncomeButton, 1.5f));
  Seconds(0.6f);
  ASSERT_TRUE(driver.Press(kIncomeButton));
  ASSERT_TRUE(driver.Press(kIncomeButton));
  EXPECT_NEAR(UserData::IncomeAdded(), 1.04f, 1e-5f);
  EXPECT_EQ(UserData::IncomeLevel(), 2);
  EXPECT_EQ(UserData::IncomeCost(), 150);
  EXPECT_EQ(UserData::CurrentCash(), 775u);
  EXPECT_EQ(TextOf(std::string(kIncomeButton) + "/Price"), "$150");
}

TEST_F(ScreenFlow, ASaveOutOfRangeShowsSaneOfferTextsAndNeverOverflows) {
  UserData::SetCash(UINT64_MAX, false);
  UserData::SetFireRangeCost(-500);
  UserData::SetFireRangeLevel(-7);
  UserData::SetIncomeCost(INT_MAX);
  UserData::SetIncomeLevel(INT_MAX);
  UserData::SetLevel(-3);
  LoadHome();
  PlayAndWin();
  ASSERT_TRUE(UntilShown(kNext, 12));  // after the item badge, the dial, its 3 s
  ASSERT_TRUE(driver.Press(kNext));
  ASSERT_TRUE(UntilShown(kRangeButton, 1.5f));
  Seconds(0.6f);
  EXPECT_EQ(TextOf(std::string(kRangeButton) + "/Price"), "$0");
  EXPECT_EQ(TextOf(std::string(kRangeButton) + "/Level"), "Level 1");
  EXPECT_EQ(TextOf(std::string(kIncomeButton) + "/Price"), fmt::format("${}", INT_MAX));
  EXPECT_EQ(TextOf(std::string(kIncomeButton) + "/Level"), fmt::format("Level {}", int64_t{INT_MAX} + 1));
  // The stored values stay until a purchase moves them; then they saturate instead of wrapping.
  EXPECT_EQ(UserData::FireRangeCost(), -500);
  ASSERT_TRUE(driver.Press(kIncomeButton));
  EXPECT_EQ(UserData::IncomeCost(), INT_MAX);
  EXPECT_EQ(UserData::IncomeLevel(), INT_MAX);
  EXPECT_EQ(UserData::CurrentCash(), UINT64_MAX - INT_MAX);
  ASSERT_TRUE(driver.Press(kRangeButton));  // a negative price costs nothing
  EXPECT_EQ(UserData::CurrentCash(), UINT64_MAX - INT_MAX);
  EXPECT_EQ(UserData::FireRangeCost(), -475);
}

TEST_F(ScreenFlow, StarsThatChangeTheLeagueRankOpenTheLeaderboardPopupWhichClosesToTheWonScreen) {
  // The shipped catalogue on a board of three opponents, so the popup's rows are few.
  GameData::LoadResult loaded = GameData::Load(platform::Resources::Root());
  ASSERT_TRUE(loaded.data);
  loaded.data->LeaderboardData.Leaderboard = {{"US Low", 5}, {"FR Ten", 10}, {"DE Twenty", 20}};
  loaded.data->LeaderboardData.Leagues = {{"Silver League", 10, 99}, {"Bronze League", 0, 9}};
  GameData::SetInstance(std::move(loaded.data));
  const LeaderboardData& board = GameData::Ins()->LeaderboardData;
  // Enough stars to pass the weakest opponent.
  const int stars = board.Leaderboard.front().Star + 1;
  ASSERT_NE(board.GetRank(stars), board.GetRank(0));
  LoadHome();
  auto* bar = &platform::GameObject::Create("Bars")->AddComponent<BarJournal>();
  PlayAndWin();
  UserData::SetCurrentStar(stars);
  Seconds(2.6f);
  EXPECT_TRUE(Shown("LeaderboardPopup"));
  EXPECT_FALSE(Shown("EndGameUI"));
  EXPECT_FALSE(bar->last.isActiveAll);
  EXPECT_FALSE(bar->last.isActiveLevelText);
  // The climb, then the popup hands over to the won screen, ranks now equal.
  ASSERT_TRUE(UntilShown("EndGameInfoUI", 8));
  EXPECT_EQ(UserData::LastStar(), stars);
  EXPECT_FALSE(Shown("LeaderboardPopup"));
}

TEST_F(ScreenFlow, TheFadeCoverTakesThePressesMadeDuringTheFade) {
  LoadHome();
  PlayAndWin();
  // Half-way through the fade to black the summary is not there yet, and a press on the cover
  // reaches nothing under it.
  Seconds(2.25f);
  UICtrl* ctrl = UICtrl::Instance();
  ASSERT_TRUE(ctrl->isFading());
  auto* ui = engine.GetSystem<platform::UISystem>();
  ui->Layout();
  platform::GameObject* hit = ui->RaycastTopmost({540, 960});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name(), "Fade");
  ASSERT_TRUE(UntilShown("EndGameInfoUI", 1));
  Seconds(0.6f);
  EXPECT_FALSE(ctrl->isFading());
}

TEST_F(ScreenFlow, TheTabBarComesFromLevelTwoSwitchesToTheRankingAndBackAndHidesForTheRun) {
  LoadHome();
  EXPECT_FALSE(Shown("ToggleGroup")) << "a first-level player has no tabs";
  UserData::SetLevel(2);
  UICtrl::Instance()->InitHomeUI();
  Frames(1);
  ASSERT_TRUE(Shown("ToggleGroup/LeaderboardTab"));
  EXPECT_TRUE(Shown("HomeTab/IsOn"));
  auto* bar = &platform::GameObject::Create("Bars")->AddComponent<BarJournal>();
  ASSERT_TRUE(driver.Press("ToggleGroup/LeaderboardTab"));
  EXPECT_TRUE(Shown("LeaderBoardUI"));
  EXPECT_TRUE(Shown("HomeUI")) << "the home screen stays under the ranking";
  EXPECT_TRUE(Shown("LeaderboardTab/IsOn"));
  EXPECT_FALSE(Shown("HomeTab/IsOn"));
  EXPECT_FALSE(bar->last.isActiveAll);
  EXPECT_FALSE(bar->last.isActiveLevelText);
  ASSERT_TRUE(driver.Press("ToggleGroup/HomeTab"));
  EXPECT_FALSE(Shown("LeaderBoardUI"));
  EXPECT_FALSE(Shown("LeaderboardTab/IsOn"));
  EXPECT_TRUE(Shown("HomeTab/IsOn"));
  EXPECT_TRUE(bar->last.isActiveAll);
  EXPECT_TRUE(bar->last.isActiveLevelText);
  ASSERT_TRUE(driver.Press("HomeUI/Play"));
  EXPECT_FALSE(Shown("ToggleGroup"));
}

TEST(ProgesstionEndGame, TheMultiplierUnderTheArrowIsTheFirstRangeHoldingItsTurn) {
  ProgesstionEndGame dial;
  dial.angleMutilple = {{0, 14, 5}, {14, 36, 3}, {36, 61, 2.5f}};
  const struct {
    float degrees, expected;
  } cases[] = {{0, 5}, {14, 5}, {14.5f, 3}, {36, 3}, {50, 2.5f}, {61, 2.5f}, {75, 1}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(dial.MultipleAt(c.degrees), c.expected) << c.degrees;
}

TEST(EndGameInfoUI, TheVideoPaysTheWholeMultiplierTimesTheRunsCash) {
  // 2.5 under the arrow shows 250 for 100 collected, but the video pays 200.
  EXPECT_EQ(EndGameInfoUI::AdReward(100, 2.5f), 200u);
  EXPECT_EQ(EndGameInfoUI::AdReward(100, 5), 500u);
  EXPECT_EQ(EndGameInfoUI::AdReward(100, -3), 0u);
  EXPECT_EQ(EndGameInfoUI::AdReward(UINT64_MAX / 2, 5), UINT64_MAX);
}

TEST_F(ScreenFlow, TheDialShowsTheMultipliedCashAndFreezesWhenStopped) {
  EarnEveryItem();
  LoadHome();
  auto* info = engine.FindObjectOfType<EndGameUI>();
  EXPECT_FALSE(info);  // hidden until the run ends
  PlayAndWin();
  ASSERT_TRUE(UntilShown("EndGameInfoUI/MainFrame/Body/Bonus/Dial", 3));
  auto* dial = engine.FindObjectOfType<ProgesstionEndGame>();
  ASSERT_TRUE(dial);
  auto* summary = engine.FindObjectOfType<EndGameInfoUI>();
  ASSERT_TRUE(summary);
  summary->getMoney = 100;
  dial->Init(summary->getADMoneyTxt, 100);
  Frames(7);
  EXPECT_TRUE(dial->IsSwinging());
  EXPECT_EQ(TextOf("EndGameInfoUI/MainFrame/Body/Bonus/AdMoney"),
            std::to_string(static_cast<int>(dial->mutilple * 100)));
  const float before = dial->ArrowAngle();
  Frames(5);
  EXPECT_NE(dial->ArrowAngle(), before) << "the arrow swings";
  dial->StopLoopArrow();
  const float stopped = dial->ArrowAngle();
  Frames(20);
  EXPECT_FLOAT_EQ(dial->ArrowAngle(), stopped);
}

}  // namespace
