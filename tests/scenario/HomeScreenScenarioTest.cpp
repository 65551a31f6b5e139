// The home screen, the top bar, the settings popup and the in-run panel in the game scene, driven by
// touches on the named widgets.
#include <algorithm>
#include <limits>

#include "core/ZelkConfig.h"
#include "gameplay/SFX.h"
#include "persistence/UserData.h"
#include "platform/ui/Slider.h"
#include "screens/CurrencyListener.h"
#include "screens/HomeUI.h"
#include "screens/ToggleButton.h"
#include "tests/scenario/HomeScreensWorld.h"

namespace scenario {
namespace {

using Brinehold::Skyvolt::EventDefine;
using Brinehold::Skyvolt::HomeUI;
using Brinehold::Skyvolt::SFX;
using Zelk::UserData;

class HomeScreenScenario : public HomeScreensWorld {
 protected:
  void LoadHome() {
    LoadGameScene();
    Seconds(1);  // the screens' first run, and the black cover fading away (it takes every touch)
  }
  // Counts the events a purchase raises.
  struct Purchases : platform::Component {
    void Awake() override {
      Zelk::EventDispatcherExtension::AddListener<EventDefine::OnBuyFireRate>(
          this, [this](const EventDefine::OnBuyFireRate& e) { fireRate += e.fireRate; ++rateEvents; }, false);
      Zelk::EventDispatcherExtension::AddListener<EventDefine::OnBuyYear>(
          this, [this](const EventDefine::OnBuyYear& e) { years += e.year; }, false);
    }
    float fireRate = 0, years = 0;
    int rateEvents = 0;
  };
  Purchases& Listen() { return platform::GameObject::Create("Purchases")->AddComponent<Purchases>(); }
};

TEST_F(HomeScreenScenario, ANewPlayerSeesHundredDollarPricesLevelOneAndTheVideoButtonsWithNoCash) {
  LoadHome();
  EXPECT_EQ(TextOf("TopGUI/Level"), "Level 1");
  EXPECT_EQ(TextOf("TopGUI/Cash/Amount"), "0");
  auto* home = engine.FindObjectOfType<HomeUI>();
  ASSERT_TRUE(home);
  EXPECT_EQ(home->fireRateCostTxt->text, "$100");
  EXPECT_EQ(home->yearCostTxt->text, "$100");
  for (auto* level : {home->fireRateLevelTxt.get(), home->fireRateAdLevelTxt.get(), home->yearLevelTxt.get(),
                      home->yearAdLevelTxt.get()})
    EXPECT_EQ(level->text, "Level 1");
  // Both upgrades from the first home screen; with 0 cash their video buttons stand in for the
  // cash buttons at once.
  for (const char* upgrade : {"FireRate", "Year"}) {
    SCOPED_TRACE(upgrade);
    const std::string slot = std::string("HomeUI/BottomGroup/EconomyGroup/") + upgrade + "Slot/";
    EXPECT_TRUE(Shown(slot + upgrade + "AdButton"));
    EXPECT_FALSE(Shown(slot + upgrade + "Button"));
  }
  EXPECT_EQ(TextOf("YearAdButton/Level"), "Level 1");
  // Level 1 and no run played: no settings button, no caption under the upgrades, no offers yet.
  EXPECT_FALSE(Shown("HomeUI/TopRow/Setting"));
  EXPECT_FALSE(Shown("HomeUI/BottomGroup/EconomyGroup/Caption"));
  EXPECT_FALSE(Shown("HomeUI/MidRow/DroneSlot/Drone"));
  EXPECT_EQ(TextOf("HomeUI/PlaneProgress/CurrentYear"), "1900");
  EXPECT_EQ(TextOf("HomeUI/PlaneProgress/NextYear"), "1910");
  EXPECT_TRUE(Shown("HomeUI/Play"));
}

TEST_F(HomeScreenScenario, ANewPlayerWithCashBuysYearsAndTheCaptionJoinsOnceARunHasBeenPlayed) {
  UserData::SetCash(100, false);
  LoadHome();
  Purchases& bought = Listen();
  EXPECT_FALSE(Shown("HomeUI/BottomGroup/EconomyGroup/Caption"));
  Press("HomeUI/BottomGroup/EconomyGroup/YearSlot/YearButton");  // a finger reaches it
  EXPECT_EQ(UserData::CurrentCash(), 0u);
  EXPECT_EQ(UserData::YearLevel(), 1);
  EXPECT_FLOAT_EQ(bought.years, 1);

  UserData::SetPlayTimes(1);
  engine.LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
  Seconds(1);
  EXPECT_TRUE(Shown("HomeUI/BottomGroup/EconomyGroup/Caption"));
  EXPECT_EQ(TextOf("EconomyGroup/Caption"), "PERMANENT UPGRADES");
  EXPECT_TRUE(Shown("FireRateAdButton"));
  EXPECT_TRUE(Shown("YearAdButton"));
}

TEST_F(HomeScreenScenario, AFireRatePurchaseWith150CashCostsTheOldPriceAndRaisesTheNext) {
  UserData::SetCash(150, false);
  UserData::SetPlayTimes(2);
  LoadHome();
  Purchases& bought = Listen();
  auto* home = engine.FindObjectOfType<HomeUI>();
  ASSERT_TRUE(Shown("FireRateButton"));
  Press("FireRateButton");
  EXPECT_EQ(UserData::CurrentCash(), 50u);
  EXPECT_EQ(UserData::FireRateLevel(), 1);
  EXPECT_EQ(UserData::FireRateCost(), 125);
  EXPECT_FLOAT_EQ(UserData::FireRateAdded(), 7);  // 6 to start with, +1
  EXPECT_EQ(bought.rateEvents, 1);
  EXPECT_FLOAT_EQ(bought.fireRate, 1);
  EXPECT_EQ(home->fireRateCostTxt->text, "$125");
  EXPECT_EQ(home->fireRateLevelTxt->text, "Level 2");
  // 50 < 125: the video button takes the cash button's place.
  EXPECT_TRUE(Shown("FireRateAdButton"));
  EXPECT_FALSE(Shown("FireRateButton"));
  // The rising "+1" under the button's anchor.
  EXPECT_TRUE(Shown("FireRateBonusPos/FireRateEffect"));
}

TEST_F(HomeScreenScenario, TwoTapsWithinOneFrameBuyOnce) {
  UserData::SetCash(1000, false);
  UserData::SetPlayTimes(2);
  LoadHome();
  Purchases& bought = Listen();
  ASSERT_TRUE(ui.Click("YearButton"));
  ASSERT_TRUE(ui.Click("YearButton"));
  EXPECT_EQ(UserData::CurrentCash(), 900u);
  EXPECT_EQ(UserData::YearLevel(), 1);
  EXPECT_EQ(UserData::YearAdded(), 1);
  EXPECT_FLOAT_EQ(bought.years, 1);
  Frames(1);
  ASSERT_TRUE(ui.Click("YearButton"));  // the next frame buys again, at the new price
  EXPECT_EQ(UserData::CurrentCash(), 775u);
}

TEST_F(HomeScreenScenario, CashShortOfThePriceLeavesEverythingAndTheVideoWithoutAnAdGivesNothing) {
  UserData::SetCash(99, false);
  UserData::SetPlayTimes(1);
  LoadHome();
  // 99 < 100: already the video button; with no video loaded, pressing it grants nothing.
  Press("FireRateAdButton");
  Frames(2);
  EXPECT_EQ(UserData::FireRateLevel(), 0);
  EXPECT_EQ(UserData::FireRateCost(), 100);
  EXPECT_EQ(UserData::CurrentCash(), 99u);
  // A direct call of the cash purchase (the button is hidden) refuses too.
  engine.FindObjectOfType<HomeUI>()->OnFireRateClick();
  EXPECT_EQ(UserData::CurrentCash(), 99u);
  EXPECT_EQ(UserData::FireRateLevel(), 0);
}

TEST_F(HomeScreenScenario, FromLevelTwoTheSettingsButtonAndTheOfferSlotsShow) {
  UserData::SetLevel(7);
  LoadHome();
  EXPECT_TRUE(Shown("HomeUI/TopRow/Setting"));
  EXPECT_TRUE(Shown("HomeUI/MidRow/DroneSlot/Drone"));      // from level 5
  EXPECT_TRUE(Shown("HomeUI/MidRow/DoublePlaneSlot/DoublePlane"));  // from level 7
  EXPECT_EQ(TextOf("TopGUI/Level"), "Level 7");
  // The level strip puts level 7 third, between 5, 6 and 8, 9.
  EXPECT_EQ(TextOf("LevelStrip/Cell1/Level"), "5");
  EXPECT_EQ(TextOf("LevelStrip/Cell3/Level"), "7");
  EXPECT_EQ(TextOf("LevelStrip/Cell5/Level"), "9");
}

TEST_F(HomeScreenScenario, AnOutOfRangeSaveShowsSaneTextsAndKeepsWhatIsStored) {
  UserData::SetLevel(-5);
  UserData::SetFireRateCost(-300);
  UserData::SetFireRateLevel(std::numeric_limits<int32_t>::max());
  UserData::SetYearCost(std::numeric_limits<int32_t>::max());
  UserData::SetYearLevel(-9);
  UserData::SetPlaneLevel(99);
  UserData::SetCash(std::numeric_limits<uint64_t>::max(), false);
  UserData::SetPlayTimes(3);
  LoadHome();
  auto* home = engine.FindObjectOfType<HomeUI>();
  ASSERT_TRUE(home);
  EXPECT_EQ(home->fireRateCostTxt->text, "$0");
  EXPECT_EQ(home->fireRateLevelTxt->text, "Level 2147483648");
  EXPECT_EQ(home->yearCostTxt->text, "$2147483647");
  EXPECT_EQ(home->yearLevelTxt->text, "Level 1");
  EXPECT_EQ(TextOf("TopGUI/Level"), "Level 1");
  EXPECT_EQ(TextOf("TopGUI/Cash/Amount"), "18446744073709551615");
  EXPECT_EQ(TextOf("LevelStrip/Cell1/Level"), "1");
  // The stored values stay as they were.
  EXPECT_EQ(UserData::CurrentLevel(), -5);
  EXPECT_EQ(UserData::FireRateCost(), -300);
  // A negative price charges nothing and gives no cash; the level stops at its limit.
  Press("FireRateButton");
  EXPECT_EQ(UserData::CurrentCash(), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(UserData::FireRateLevel(), std::numeric_limits<int32_t>::max());
}

TEST_F(HomeScreenScenario, PlayStartsTheRunOnceAndTheInRunPanelFollowsTheLevel) {
  LoadHome();
  Press("HomeUI/Play");
  Frames(2);
  EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "start"), 1);
  EXPECT_FALSE(Shown("HomeUI/Play"));
  // Level 1: the in-run settings button stays hidden; the offers wait for their levels.
  EXPECT_TRUE(Shown("InGameUI/PlaneProgress"));
  EXPECT_FALSE(Shown("InGameUI/Setting"));
  EXPECT_FALSE(Shown("InGameUI/Drone"));
  EXPECT_FALSE(Shown("InGameUI/DoublePlane"));
  EXPECT_EQ(TextOf("InGameUI/PlaneProgress/CurrentYear"), "1900");
}

TEST_F(HomeScreenScenario, TheInRunSettingsPausePopupResumesTheRun) {
  UserData::SetLevel(5);
  LoadHome();
  Press("HomeUI/Play");
  Frames(2);
  EXPECT_TRUE(Shown("InGameUI/Drone"));           // from level 5, no drone yet
  EXPECT_FALSE(Shown("InGameUI/DoublePlane"));    // from level 7
  bool paused = false;
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnGamePause>(
      journal, [&paused](const EventDefine::OnGamePause& e) { paused = e.isPause; }, false);
  Press("InGameUI/Setting");
  EXPECT_TRUE(paused);
  EXPECT_TRUE(Shown("SettingPopup/Frame/Resume"));
  EXPECT_TRUE(Shown("SettingPopup/Frame/Home"));
  Press("SettingPopup/Frame/Resume");
  EXPECT_FALSE(paused);
  EXPECT_FALSE(Shown("SettingPopup"));
}

TEST_F(HomeScreenScenario, TheSoundSwitchIsStoredAtOnceAndShownAgainWithoutSliding) {
  UserData::SetLevel(2);
  LoadHome();
  Press("HomeUI/TopRow/Setting");
  Frames(1);
  ASSERT_TRUE(Shown("SettingPopup/Frame/Sound"));
  EXPECT_EQ(TextOf("SettingPopup/Frame/Sound/State"), "ON");
  EXPECT_FALSE(Shown("SettingPopup/Frame/Resume"));  // over the home screen: no run to resume
  Press("SettingPopup/Frame/Sound");
  EXPECT_FALSE(SFX::SoundEnable());
  EXPECT_EQ(store->GetInt("SoundEnable", 1), 0);
  EXPECT_EQ(TextOf("SettingPopup/Frame/Sound/State"), "OFF");
  Press("SettingPopup/Frame/Close");
  EXPECT_FALSE(Shown("SettingPopup"));

  Press("HomeUI/TopRow/Setting");
  auto* knob = ui.Find("SettingPopup/Frame/Sound/Knob");
  ASSERT_TRUE(knob);
  // Placed at the off side at once, not sliding there.
  EXPECT_FLOAT_EQ(knob->transform().localPosition().x, -50);
  EXPECT_EQ(TextOf("SettingPopup/Frame/Sound/State"), "OFF");
  EXPECT_EQ(TextOf("SettingPopup/Frame/Vibrate/State"), "ON");
}

TEST_F(HomeScreenScenario, TheHomeButtonOfThePauseReloadsTheSceneWithoutAnInterstitial) {
  UserData::SetLevel(4);
  LoadHome();
  Press("HomeUI/Play");
  Frames(2);
  Press("InGameUI/Setting");
  platform::Handle<HomeUI> oldHome = engine.FindObjectOfType<HomeUI>();
  Press("SettingPopup/Frame/Home");
  Frames(3);
  EXPECT_FALSE(oldHome);                // the old scene is gone
  EXPECT_TRUE(Shown("HomeUI/Play"));    // the new one opens at home
  EXPECT_EQ(UserData::CurrentLevel(), 4);
}

TEST_F(HomeScreenScenario, TheCheatCashButtonExistsOnlyWithTheCheatsAndCountsItsCashUp) {
  LoadHome();
  EXPECT_FALSE(Shown("TopGUI/AddCash"));
  Zelk::ZelkConfig::CheatEnable = true;
  engine.LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
  Seconds(1);
  Press("TopGUI/AddCash");
  Zelk::ZelkConfig::CheatEnable = false;
  EXPECT_EQ(UserData::CurrentCash(), 100000u);
  Frames(20);
  std::string counting = TextOf("TopGUI/Cash/Amount");
  EXPECT_NE(counting, "0");
  EXPECT_NE(counting, "100000");
  Seconds(1);
  EXPECT_EQ(TextOf("TopGUI/Cash/Amount"), "100000");
}

}  // namespace
}  // namespace scenario
