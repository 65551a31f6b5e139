/*
 * Sells two upgrades, fire range and income, and keeps two records of their state: the save and
 * working copies in the panel's fields. OnStart fills the copies, draws the labels and hooks the
 * buttons, so it has to run before a click can count. A cash click compares the balance with the
 * working price, pays, then grants; a rewarded video grants from its callback. Both ways end in
 * the same Grant methods, which move the save and the copies together. skipped_ turns down clicks
 * once the panel is closing, and adPending_ is shared by the two video buttons.
 */
#include "screens/EndGameOfferUI.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "gameplay/SFX.h"
#include "persistence/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ScreenAds.h"
#include "screens/ScreenServices.h"
#include "screens/panels/NoticeText.h"

namespace Brinehold::Skyvolt {

using Zelk::UserData;

namespace {

// Adds in 64 bits and clamps back to int, so a price of 2147483647 plus a step of 100 stays at
// 2147483647 instead of wrapping to a negative, and thus free, price.
int SaturatingAdd(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

// What a price shows and costs: a negative stored price counts as free.
uint64_t PriceOf(int cost) { return cost < 0 ? 0 : static_cast<uint64_t>(cost); }

// Stored levels count from 0 and the label from 1: 0 gives "Level 1", 4 gives "Level 5", and -3 is
// lifted to "Level 1". The sum is widened first so that the highest int can still take the 1.
std::string LevelText(int level) { return fmt::format("Level {}", std::max<int64_t>(1, static_cast<int64_t>(level) + 1)); }

void Write(const platform::Handle<platform::Text>& text, const std::string& value) {
  if (platform::Text* t = text.get()) t->text = value;
}

// An unset button counts as not shown, which lets UpdateButtonState go on without a null check of
// its own.
bool Shown(const platform::Handle<platform::Button>& b) { return b && b->gameObject().activeSelf(); }
void SetShown(const platform::Handle<platform::Button>& b, bool on) {
  if (platform::Button* button = b.get()) button->gameObject().SetActive(on);
}

void NotEnoughCash() {
  if (NoticeText* notice = NoticeText::Instance()) notice->ShowNotice("CASH NOT ENOUGH!", true);
  if (SFX* sfx = SFX::Instance()) sfx->PlayButtonFailed();
}

void Picked() {
  if (SFX* sfx = SFX::Instance()) sfx->PlayPickingSound();
}

}  // namespace

// Copies the handles and fireRangeAmount, which OnStart doesn't load. Levels, costs, steps and
// incomeAmount keep their defaults until OnStart reads them from the save, and a copy starts with
// skipped_ and adPending_ false.
EndGameOfferUI::EndGameOfferUI(const EndGameOfferUI& other)
    : BaseUI(other), endInforUI(other.endInforUI), fireRangeAdButton(other.fireRangeAdButton),
      fireRangeButton(other.fireRangeButton), fireRangeValueTxt(other.fireRangeValueTxt),
      fireRangeLevelTxt(other.fireRangeLevelTxt), fireRangeAdLevelTxt(other.fireRangeAdLevelTxt),
      incomeAdButton(other.incomeAdButton), incomeButton(other.incomeButton), incomeValueTxt(other.incomeValueTxt),
      incomeLevelTxt(other.incomeLevelTxt), incomeAdLevelTxt(other.incomeAdLevelTxt), skipButton(other.skipButton),
      fireRangeAmount(other.fireRangeAmount) {}

// After cloning, the handles still equal those of the source panel; passing them through the map
// is what points them at the clone's own widgets. A new handle field must be added both here and
// in the copy constructor.
void EndGameOfferUI::RemapReferences(const platform::CloneMap& map) {
  BaseUI::RemapReferences(map);
  endInforUI = map.Remap(endInforUI);
  fireRangeAdButton = map.Remap(fireRangeAdButton);
  fireRangeButton = map.Remap(fireRangeButton);
  fireRangeValueTxt = map.Remap(fireRangeValueTxt);
  fireRangeLevelTxt = map.Remap(fireRangeLevelTxt);
  fireRangeAdLevelTxt = map.Remap(fireRangeAdLevelTxt);
  incomeAdButton = map.Remap(incomeAdButton);
  incomeButton = map.Remap(incomeButton);
  incomeValueTxt = map.Remap(incomeValueTxt);
  incomeLevelTxt = map.Remap(incomeLevelTxt);
  incomeAdLevelTxt = map.Remap(incomeAdLevelTxt);
  skipButton = map.Remap(skipButton);
}

// The order matters: the labels and the button choice are worked out from the fields, so reading
// the save comes first. Otherwise they would show the default cost of 100.
void EndGameOfferUI::OnStart() {
  fireRangeLevel = UserData::FireRangeLevel();
  incomeLevel = UserData::IncomeLevel();
  incomeAmount = UserData::IncomeMultiplier();
  fireRangeCost = UserData::FireRangeCost();
  incomeCost = UserData::IncomeCost();
  fireRangeCostAdded = UserData::FireRangeCostAdded();
  incomeCostAdded = UserData::IncomeCostAdded();
  SetPrices();
  SetText();
  platform::Handle<EndGameOfferUI> self(this);
  // Ties one button to one member function and skips a missing button. The outer lambda may borrow
  // self because it is used only inside OnStart; the listener outlives the call, so it holds its
  // own handle and tests it on each click.
  auto hook = [&self](const platform::Handle<platform::Button>& button, void (EndGameOfferUI::*handler)()) {
    if (platform::Button* b = button.get())
      b->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
      });
  };
  hook(fireRangeAdButton, &EndGameOfferUI::OnAdFireRangeClick);
  hook(fireRangeButton, &EndGameOfferUI::OnFireRangeClick);
  hook(incomeAdButton, &EndGameOfferUI::OnAdIncomeClick);
  hook(incomeButton, &EndGameOfferUI::OnIncomeClick);
  hook(skipButton, &EndGameOfferUI::OnSkipClick);
  UpdateButtonState();
}

void EndGameOfferUI::SetPrices() {
  Write(incomeValueTxt, fmt::format("${}", PriceOf(incomeCost)));
  Write(fireRangeValueTxt, fmt::format("${}", PriceOf(fireRangeCost)));
}

void EndGameOfferUI::SetText() {
  Write(fireRangeLevelTxt, LevelText(fireRangeLevel));
  Write(fireRangeAdLevelTxt, LevelText(fireRangeLevel));
  Write(incomeLevelTxt, LevelText(incomeLevel));
  Write(incomeAdLevelTxt, LevelText(incomeLevel));
}

// Judges the two upgrades separately. With 150 in cash and a price of 200, the video button comes
// on and the cash button goes off; at exactly 200 nothing changes. A free upgrade never swaps,
// since no unsigned balance is below 0.
void EndGameOfferUI::UpdateButtonState() {
  const uint64_t cash = UserData::CurrentCash();
  // One way only: a cash button once replaced stays hidden on this panel.
  if (!Shown(fireRangeAdButton) && cash < PriceOf(fireRangeCost)) {
    SetShown(fireRangeAdButton, true);
    SetShown(fireRangeButton, false);
  }
  if (!Shown(incomeAdButton) && cash < PriceOf(incomeCost)) {
    SetShown(incomeAdButton, true);
    SetShown(incomeButton, false);
  }
}

// Moves the save and the working copies by one upgrade: level 3 at 300 with a step of 100 becomes
// level 4 at 400. It takes no cash and draws nothing, which is left to the caller. The price rises
// after a video as well, because that path also comes through here.
void EndGameOfferUI::GrantFireRange() {
  UserData::SetFireRangeAdded(UserData::FireRangeAdded() + fireRangeAmount);
  UserData::SetFireRangeLevel(SaturatingAdd(UserData::FireRangeLevel(), 1));
  UserData::SetFireRangeCost(SaturatingAdd(UserData::FireRangeCost(), fireRangeCostAdded));
  fireRangeLevel = SaturatingAdd(fireRangeLevel, 1);
  fireRangeCost = SaturatingAdd(fireRangeCost, fireRangeCostAdded);
}

// Works like GrantFireRange, but the amount added is incomeAmount, which OnStart took from the
// save.
void EndGameOfferUI::GrantIncome() {
  UserData::SetIncomeAdded(UserData::IncomeAdded() + incomeAmount);
  UserData::SetIncomeLevel(SaturatingAdd(UserData::IncomeLevel(), 1));
  UserData::SetIncomeCost(SaturatingAdd(UserData::IncomeCost(), incomeCostAdded));
  incomeLevel = SaturatingAdd(incomeLevel, 1);
  incomeCost = SaturatingAdd(incomeCost, incomeCostAdded);
}

void EndGameOfferUI::OnFireRangeClick() {
  if (skipped_) return;
  // The price is fixed before GrantFireRange raises fireRangeCost, so the player pays the amount
  // that was on the label.
  const uint64_t cash = UserData::CurrentCash(), price = PriceOf(fireRangeCost);
  // This test must stay ahead of the subtraction: both values are unsigned, and 50 - 100 would
  // wrap to an enormous balance.
  if (cash < price) {
    UpdateButtonState();
    NotEnoughCash();
    return;
  }
  UserData::SetCash(cash - price, true);
  GrantFireRange();
  SetPrices();
  Picked();
  SetText();
  // Runs after paying and granting because either may put an upgrade out of reach. With 250 in
  // cash and both prices at 200, buying one leaves 50 and swaps both buttons.
  UpdateButtonState();
  ScreenServices::LogButtonClick("btn_add_fire_range");
}

// Same sequence as OnFireRangeClick, on the income price and labels; the balance test again guards
// the unsigned subtraction.
void EndGameOfferUI::OnIncomeClick() {
  if (skipped_) return;
  const uint64_t cash = UserData::CurrentCash(), price = PriceOf(incomeCost);
  if (cash < price) {
    UpdateButtonState();
    NotEnoughCash();
    return;
  }
  UserData::SetCash(cash - price, true);
  GrantIncome();
  SetPrices();
  Picked();
  SetText();
  UpdateButtonState();
  ScreenServices::LogButtonClick("btn_add_inconme");
}

void EndGameOfferUI::OnAdFireRangeClick() {
  if (skipped_ || adPending_) return;
  ScreenServices::LogButtonClick("btn_add_fire_range");
  // Set before the video is asked for: if the second callback ran inside that call, setting the
  // flag afterwards would leave it on and block both video buttons.
  adPending_ = true;
  platform::Handle<EndGameOfferUI> self(this);
  // The first callback grants the upgrade; the second grants nothing and just frees adPending_.
  // Neither looks at skipped_, so a reward that arrives after a skip still counts while the panel
  // exists.
  ScreenAds::ShowRewardVideo(
      "permanent_firerange",
      [self] {
        if (!self) return;
        self->GrantFireRange();
        self->SetText();
        Picked();
      },
      [self] {
        if (self) self->adPending_ = false;
      },
      true);
}

// Shares adPending_ with the fire range video, so a click here is ignored while that one is
// pending, and the reverse.
void EndGameOfferUI::OnAdIncomeClick() {
  if (skipped_ || adPending_) return;
  ScreenServices::LogButtonClick("btn_add_income");
  adPending_ = true;
  platform::Handle<EndGameOfferUI> self(this);
  ScreenAds::ShowRewardVideo(
      "bonus_income",
      [self] {
        if (!self) return;
        self->GrantIncome();
        self->SetText();
        Picked();
      },
      [self] {
        if (self) self->adPending_ = false;
      },
      true);
}

void EndGameOfferUI::OnSkipClick() {
  if (skipped_) return;
  // Raised before Hide, so that a click or a second skip arriving while the panel closes does
  // nothing.
  skipped_ = true;
  Hide();
}

}  // namespace Brinehold::Skyvolt
