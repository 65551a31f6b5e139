// EndGameOfferUI: the upgrade offer after a won run: fire range and income, each for its cash price
// or for a rewarded video ("permanent_firerange", "bonus_income"). Prices rise by their step after
// each purchase; when the balance is below a price, that upgrade's cash button gives way to its
// rewarded button for the rest of the visit. Skip closes the panel (EndGameUI then reloads the game).
//
// Saves out of range (a negative or huge price or level) show sane texts ("$0", "Level 1") and never
// overflow: the stored values are left as they are until a purchase moves them, and then saturate.
// A purchase with a negative stored price costs nothing.
#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "screens/panels/BaseUI.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

class EndGameOfferUI : public BaseUI {
 public:
  platform::Handle<platform::GameObject> endInforUI;
  platform::Handle<platform::Button> fireRangeAdButton, fireRangeButton;
  platform::Handle<platform::Text> fireRangeValueTxt, fireRangeLevelTxt, fireRangeAdLevelTxt;
  platform::Handle<platform::Button> incomeAdButton, incomeButton;
  platform::Handle<platform::Text> incomeValueTxt, incomeLevelTxt, incomeAdLevelTxt;
  platform::Handle<platform::Button> skipButton;

  // Working copies, read from the save when the panel first runs.
  int fireRangeLevel = 0;
  float fireRangeAmount = 1;   // range per upgrade
  int fireRangeCost = 100;
  int fireRangeCostAdded = 100;
  int incomeLevel = 0;
  float incomeAmount = 0.02f;  // income factor per upgrade ("IncomeMultiplier")
  int incomeCost = 100;
  int incomeCostAdded = 100;

  EndGameOfferUI() = default;
  EndGameOfferUI(const EndGameOfferUI& other);

  void OnStart() override;
  void OnSkipClick();
  void OnFireRangeClick();
  void OnIncomeClick();
  void OnAdFireRangeClick();
  void OnAdIncomeClick();
  void UpdateButtonState();
  void SetText();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void GrantFireRange();
  void GrantIncome();
  void SetPrices();
  bool skipped_ = false;
  bool adPending_ = false;  // a rewarded video is being watched
};

}  // namespace Brinehold::Skyvolt
