// HomeUI: the home screen between runs: the fire-rate and year upgrades (for cash, or for a
// rewarded video once the cash is short), the bar towards the next plane model, the two offers for
// the coming run (a second plane, a drone), play and settings. Prices and levels are working
// copies of the save, read when the screen first runs and kept in step by its own handlers; a save
// with out-of-range values shows sane texts (never a negative price) and keeps what is stored.
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/ClickGuard.h"

namespace Brinehold::Skyvolt {

class HomeUI : public platform::Component {
 public:
  platform::Handle<platform::GameObject> bottomGroupTransform;
  platform::Handle<platform::GameObject> economyButtonGroup;  // last child shown once a run was played
  platform::Handle<platform::GameObject> topButton, midButton;  // child 0 / child 1 shown from level 2
  platform::Handle<platform::Slider> planeProgressionSlider;    // years into the model, of 10
  platform::Handle<platform::Button> playBtn, settingBtn;

  platform::Handle<platform::Button> fireRateAdButton, fireRateButton;
  platform::Handle<platform::Text> fireRateCostTxt, fireRateLevelTxt, fireRateAdLevelTxt;
  platform::Handle<platform::GameObject> fireRateBonusPos;   // where the "+" text rises
  platform::Handle<platform::GameObject> fireRateEffectTxt;  // template of the rising text
  platform::Handle<platform::Button> yearAdButton, yearButton;
  platform::Handle<platform::Text> yearCostTxt, yearLevelTxt, yearAdLevelTxt;
  platform::Handle<platform::GameObject> yearBonusPos, yearEffectTxt;

  std::array<platform::Handle<platform::Image>, 2> planeImg;           // current and next model icons
  std::array<platform::Handle<platform::Text>, 2> yearProgressionTxt;  // total year, next model's year
  platform::Handle<platform::Button> droneBtn, doublePlaneBtn;         // hidden until CheckInitButton

  float fireRateAmount = 1;    // fire-rate bonus per upgrade
  int32_t fireRateCost = 0, fireRateLevel = 0, fireRateCostAdded = 0;
  int32_t yearAmount = 1;      // years per upgrade
  int32_t yearCost = 0, yearLevel = 0, yearCostAdded = 0;

  void Start() override;

  void OnPlayClick();
  void OnSettingClick();
  void OnFireRateClick();
  void OnYearClick();
  void OnAdFireRateClick();
  void OnAdYearClick();
  void GetDoublePlane();
  void GetDrone();
  void InitProgression(float year, float nextYear);
  void InitButtonOfferYear();
  void UpdateButtonState();
  void CheckInitButton();
  void SetText();
  void ShowBonusFireRate();
  void ShowBonusYear();

  // Texts of a price and of a level, as the buttons show them (negative prices read $0).
  static std::string PriceText(int64_t cost);
  static std::string LevelText(int64_t boughtLevel);
  // The price the player pays: the stored one, never below 0.
  static int64_t Price(int32_t cost) { return cost < 0 ? 0 : cost; }

 private:
  void ShowPlaneProgress(float totalYear);
  void ShowBonus(platform::GameObject* anchor, platform::GameObject* effectTemplate, const std::string& text);
  ClickGuard playGuard_, rateGuard_, yearGuard_, adRateGuard_, adYearGuard_, doubleGuard_, droneGuard_, settingGuard_;
  bool started_ = false;
};

}  // namespace Brinehold::Skyvolt
