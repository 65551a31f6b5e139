/*
 * Runs the home screen: the fire rate and year upgrades, the double plane and drone offers, the
 * plane progress bar and the play button. Start copies levels and prices from the save into
 * fields, and the purchase handlers then move the save and those fields side by side. Cash
 * purchases finish within the click, while video rewards arrive in a callback that may find the
 * screen gone. Other systems learn of changes through dispatched events, and some events come back
 * to Start's own listeners to refresh or hide buttons.
 */
#include "screens/HomeUI.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "gameplay/SFX.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Engine.h"
#include "platform/render/PictureRegistry.h"
#include "platform/tween/TransformTweens.h"
#include "screens/BonusTextOfferCtrl.h"
#include "screens/ScreenServices.h"
#include "screens/UICtrl.h"
#include "screens/panels/NoticeText.h"

namespace Brinehold::Skyvolt {

namespace {

using Zelk::UserData;

// Sums of saved counters saturate instead of wrapping: a save near the limits stays where it is.
int32_t Add(int32_t a, int64_t b) {
  int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void SetShown(const platform::Handle<platform::Button>& button, bool shown) {
  if (platform::Button* b = button.get()) b->gameObject().SetActive(shown);
}

// Looks at the button's own active flag; an unset button counts as not shown.
bool Shown(const platform::Handle<platform::Button>& button) {
  platform::Button* b = button.get();
  return b && b->gameObject().activeSelf();
}

void SetLabel(const platform::Handle<platform::Text>& label, const std::string& text) {
  if (platform::Text* t = label.get()) t->text = text;
}

void Dispatch(const auto& event) { Zelk::EventDispatcher::Instance()->Dispatch(event); }

void CashNotEnough() {
  if (NoticeText* notice = NoticeText::Instance()) notice->ShowNotice("CASH NOT ENOUGH!", true);
  SFX::Instance()->PlayButtonFailed();
}

// With no ads manager the request is dropped and onSuccess never runs, so the click gives no
// reward.
void ShowRewardVideo(const char* placement, std::function<void()> onSuccess) {
  if (auto* ads = Zelk::Api::Ads::AdsManager::Instance()) ads->ShowRewardVideo(placement, std::move(onSuccess), nullptr, true);
}

}  // namespace

// A negative stored price is shown as "$0"; 250 gives "$250".
std::string HomeUI::PriceText(int64_t cost) { return fmt::format("${0}", cost < 0 ? 0 : cost); }

// Stored levels start at 0 and labels at 1, so 0 and -4 both give "Level 1". The 64-bit parameter
// leaves room for the added 1 at the top of the int range.
std::string HomeUI::LevelText(int64_t boughtLevel) { return fmt::format("Level {0}", (boughtLevel < 0 ? 0 : boughtLevel) + 1); }

// The labels and button states depend on the fields, so the save is read before them. The purchase
// buttons are hooked near the end because that step looks at whether their group is active.
void HomeUI::Start() {
  // ShowPlaneProgress sets the bar to the years gained beyond the current plane's own year, so a
  // full bar means ten years.
  if (platform::Slider* bar = planeProgressionSlider.get()) bar->maxValue = 10;
  // Hides the offer whenever the double plane is collected, also when the event comes from
  // somewhere other than this screen's button.
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnCollectDouble>(
      this, [this] { SetShown(doublePlaneBtn, false); }, true);
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnGetDrone>(this, [this] { SetShown(droneBtn, false); },
                                                                      true);
  // Carries a new total year from the event to the bar without a reload of the screen.
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnInitPlaneProgression>(
      this, [this](const EventDefine::OnInitPlaneProgression& e) { InitProgression(e.year, e.nextYear); }, true);
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnInitOfferYear>(this, [this] { InitButtonOfferYear(); },
                                                                           true);

  yearLevel = UserData::YearLevel();
  fireRateLevel = UserData::FireRateLevel();
  yearCost = UserData::YearCost();
  fireRateCost = UserData::FireRateCost();
  yearCostAdded = UserData::YearCostAdded();
  fireRateCostAdded = UserData::FireRateCostAdded();

  SetLabel(fireRateCostTxt, PriceText(fireRateCost));
  SetLabel(yearCostTxt, PriceText(yearCost));
  SetText();
  UpdateButtonState();
  CheckInitButton();

  int level = UserData::CurrentLevel();
  if (platform::GameObject* economy = economyButtonGroup.get()) {
    // The last child of the group stays hidden until PlayTimes is no longer 0. The count is tested
    // first because n - 1 on an empty group would wrap.
    size_t n = economy->transform().childCount();
    if (n > 0) economy->transform().GetChild(n - 1)->gameObject().SetActive(UserData::PlayTimes() != 0);
  }
  // The first child here and the second child of midButton appear from level 2 on; the child
  // counts are checked before a child is fetched.
  if (platform::GameObject* top = topButton.get())
    if (top->transform().childCount() > 0) top->transform().GetChild(0)->gameObject().SetActive(level > 1);
  if (platform::GameObject* mid = midButton.get())
    if (mid->transform().childCount() > 1) mid->transform().GetChild(1)->gameObject().SetActive(level > 1);

  platform::GameObject* economy = economyButtonGroup.get();
  // Decided once, at Start: if the group exists but is inactive now, its four purchase buttons get
  // no click handler from this method, even if the group is shown later. The other buttons are
  // hooked regardless.
  if (!economy || economy->activeInHierarchy()) {
    if (platform::Button* b = fireRateButton.get()) b->onClick.AddListener([this] { OnFireRateClick(); });
    if (platform::Button* b = yearButton.get()) b->onClick.AddListener([this] { OnYearClick(); });
    if (platform::Button* b = fireRateAdButton.get()) b->onClick.AddListener([this] { OnAdFireRateClick(); });
    if (platform::Button* b = yearAdButton.get()) b->onClick.AddListener([this] { OnAdYearClick(); });
  }
  if (platform::Button* b = playBtn.get()) b->onClick.AddListener([this] { OnPlayClick(); });
  if (platform::Button* b = settingBtn.get()) b->onClick.AddListener([this] { OnSettingClick(); });
  if (platform::Button* b = doublePlaneBtn.get()) b->onClick.AddListener([this] { GetDoublePlane(); });
  if (platform::Button* b = droneBtn.get()) b->onClick.AddListener([this] { GetDrone(); });

  const GameData* data = GameData::Ins();
  int planeLevel = UserData::PlaneLevel();
  // The total is the plane's base year plus the years bought. The fallback of 0 never reaches the
  // screen, as ShowPlaneProgress returns early without game data.
  float base = data ? data->GetPlane(planeLevel).year : 0;
  ShowPlaneProgress(base + static_cast<float>(UserData::YearAdded()));
  Dispatch(EventDefine::OnSwitchCurrencyBar(true, true));
}

// Draws the current and next plane with their years. If the current plane's year is 1910 and the
// total is 1917, the left label reads 1917 and the bar stands at 7 of 10.
void HomeUI::ShowPlaneProgress(float totalYear) {
  const GameData* data = GameData::Ins();
  if (!data) return;
  int planeLevel = UserData::PlaneLevel();
  PlaneInfo current = data->PlaneData.GetDataPlane(planeLevel, planeLevel);
  // The saturating Add keeps the highest possible level from wrapping to a negative index.
  PlaneInfo next = data->PlaneData.GetDataPlane(Add(planeLevel, 1), planeLevel);
  if (platform::Image* image = planeImg[0].get()) image->sprite = platform::PictureRegistry::Get(current.icon2D);
  if (platform::Image* image = planeImg[1].get()) image->sprite = platform::PictureRegistry::Get(next.icon2D);
  SetLabel(yearProgressionTxt[0], fmt::format("{}", totalYear));
  SetLabel(yearProgressionTxt[1], fmt::format("{}", next.year));
  if (platform::Slider* bar = planeProgressionSlider.get()) bar->SetValueWithoutNotify(totalYear - current.year);
}

// The event's second year is ignored, because ShowPlaneProgress takes the next plane's year from
// the game data.
void HomeUI::InitProgression(float year, float) { ShowPlaneProgress(year); }

void HomeUI::SetText() {
  SetLabel(fireRateLevelTxt, LevelText(fireRateLevel));
  SetLabel(fireRateAdLevelTxt, LevelText(fireRateLevel));
  SetLabel(yearLevelTxt, LevelText(yearLevel));
  SetLabel(yearAdLevelTxt, LevelText(yearLevel));
}

// Swaps a cash button for its video button when the balance is short, and never swaps back: with
// 80 in cash and a price of 100 the video button appears, and it stays after the balance grows. A
// button already swapped is skipped.
void HomeUI::UpdateButtonState() {
  uint64_t cash = UserData::CurrentCash();
  if (!Shown(fireRateAdButton) && cash < static_cast<uint64_t>(Price(fireRateCost))) {
    SetShown(fireRateAdButton, true);
    SetShown(fireRateButton, false);
  }
  if (!Shown(yearAdButton) && cash < static_cast<uint64_t>(Price(yearCost))) {
    SetShown(yearAdButton, true);
    SetShown(yearButton, false);
  }
}

// Turns offers on once the level reaches their threshold, the threshold itself included. It never
// turns one off, so below the threshold a button keeps the state it had.
void HomeUI::CheckInitButton() {
  const GameData* data = GameData::Ins();
  int L = UserData::CurrentLevel();
  if (!data) return;
  if (L >= data->levelShowPopUp.levelActiveDroneOffer) SetShown(droneBtn, true);
  if (L >= data->levelShowPopUp.levelActiveDoublePlaneOffer) SetShown(doublePlaneBtn, true);
}

// Runs on OnInitOfferYear and reads the year price and level again, replacing the copies taken in
// Start, then repeats the balance check for the year buttons alone. The fire rate side is
// untouched.
void HomeUI::InitButtonOfferYear() {
  yearCost = UserData::YearCost();
  yearLevel = UserData::YearLevel();
  SetLabel(yearCostTxt, PriceText(yearCost));
  SetLabel(yearLevelTxt, LevelText(yearLevel));
  SetLabel(yearAdLevelTxt, LevelText(yearLevel));
  if (!Shown(yearAdButton) && UserData::CurrentCash() < static_cast<uint64_t>(Price(yearCost))) {
    SetShown(yearAdButton, true);
    SetShown(yearButton, false);
  }
}

void HomeUI::OnFireRateClick() {
  // A click the guard refuses ends here, before the balance is read or anything is logged.
  if (!rateGuard_.Allow()) return;
  uint64_t cash = UserData::CurrentCash();
  uint64_t price = static_cast<uint64_t>(Price(fireRateCost));
  // Keeps the unsigned subtraction below from wrapping: 50 - 100 would otherwise become a huge
  // balance. The button state is refreshed too, so the player is offered the video right away.
  if (cash < price) {
    UpdateButtonState();
    CashNotEnough();
    return;
  }
  UserData::SetCash(cash - price, true);
  UserData::SetFireRateAdded(UserData::FireRateAdded() + fireRateAmount);
  UserData::SetFireRateLevel(Add(UserData::FireRateLevel(), 1));
  UserData::SetFireRateCost(Add(UserData::FireRateCost(), fireRateCostAdded));
  // The field takes the same step as the save. With 250 in cash, a price of 100 and a step of 50,
  // one purchase leaves 150 against a new price of 150, so the cash button stays; a second leaves
  // 0 against 200 and the video button takes over.
  fireRateCost = Add(fireRateCost, fireRateCostAdded);
  fireRateLevel = Add(fireRateLevel, 1);
  // Sent after the save has been written, so a listener that reads the save finds the new values.
  Dispatch(EventDefine::OnBuyFireRate(fireRateAmount));
  ShowBonusFireRate();
  SetLabel(fireRateCostTxt, PriceText(fireRateCost));
  SetText();
  SFX::Instance()->PlayPickingSound();
  // Must follow both the payment and the price rise, since it compares the new balance with the
  // new prices. It also covers the year upgrade, which this payment may have put out of reach.
  UpdateButtonState();
  ScreenServices::LogButtonClick("btn_add_fire_rate");
}

// Follows the same order as OnFireRateClick. The years are whole numbers, so they go through the
// saturating Add, whereas the fire rate bonus is added directly.
void HomeUI::OnYearClick() {
  if (!yearGuard_.Allow()) return;
  uint64_t cash = UserData::CurrentCash();
  uint64_t price = static_cast<uint64_t>(Price(yearCost));
  if (cash < price) {
    UpdateButtonState();
    CashNotEnough();
    return;
  }
  UserData::SetCash(cash - price, true);
  UserData::SetYearAdded(Add(UserData::YearAdded(), yearAmount));
  UserData::SetYearLevel(Add(UserData::YearLevel(), 1));
  UserData::SetYearCost(Add(UserData::YearCost(), yearCostAdded));
  yearCost = Add(yearCost, yearCostAdded);
  yearLevel = Add(yearLevel, 1);
  Dispatch(EventDefine::OnBuyYear(static_cast<float>(yearAmount)));
  // Comes after the new year total is saved, so a listener that works from the save sees the
  // purchase.
  Dispatch(EventDefine::OnInitPlane{});
  ShowBonusYear();
  SetLabel(yearCostTxt, PriceText(yearCost));
  SetText();
  SFX::Instance()->PlayPickingSound();
  UpdateButtonState();
  ScreenServices::LogButtonClick("btn_add_year");
}

void HomeUI::OnAdFireRateClick() {
  if (!adRateGuard_.Allow()) return;
  ScreenServices::LogButtonClick("btn_add_fire_rate");
  platform::Handle<HomeUI> self(this);
  // The reward goes into the save before the screen is looked for, so the player keeps it even if
  // the screen has gone by then. For that case the amount falls back to 1, and the price step is
  // read from the save, not from a field.
  ShowRewardVideo("permanent_firerate", [self] {
    UserData::SetFireRateAdded(UserData::FireRateAdded() + (self ? self->fireRateAmount : 1));
    UserData::SetFireRateLevel(Add(UserData::FireRateLevel(), 1));
    // The cash price rises too, although the video paid for this one.
    UserData::SetFireRateCost(Add(UserData::FireRateCost(), UserData::FireRateCostAdded()));
    // From here on the work needs the live screen: its copies, labels, bonus effect and event.
    // Without it the callback stops, with the save already complete.
    HomeUI* home = self.get();
    if (!home) return;
    home->fireRateCost = Add(home->fireRateCost, home->fireRateCostAdded);
    home->fireRateLevel = Add(home->fireRateLevel, 1);
    home->SetText();
    Dispatch(EventDefine::OnBuyFireRate(home->fireRateAmount));
    home->ShowBonusFireRate();
    SFX::Instance()->PlayPickingSound();
  });
}

void HomeUI::OnAdYearClick() {
  if (!adYearGuard_.Allow()) return;
  ScreenServices::LogButtonClick("btn_add_year");
  platform::Handle<HomeUI> self(this);
  ShowRewardVideo("permanent_year", [self] {
    // Read once at the top, so the save and the later event carry the same amount; 1 stands in
    // when the screen is gone.
    int32_t amount = self ? self->yearAmount : 1;
    UserData::SetYearAdded(Add(UserData::YearAdded(), amount));
    UserData::SetYearLevel(Add(UserData::YearLevel(), 1));
    UserData::SetYearCost(Add(UserData::YearCost(), UserData::YearCostAdded()));
    HomeUI* home = self.get();
    if (!home) return;
    // Moves the copies by the step held in the fields, so the labels drawn next agree with the
    // level just saved.
    home->yearCost = Add(home->yearCost, home->yearCostAdded);
    home->yearLevel = Add(home->yearLevel, 1);
    home->SetText();
    Dispatch(EventDefine::OnBuyYear(static_cast<float>(amount)));
    Dispatch(EventDefine::OnInitPlane{});
    home->ShowBonusYear();
    SFX::Instance()->PlayPickingSound();
  });
}

// The reward is a saved flag set to 1, so repeating it doesn't add up. Saving and dispatching
// don't need the screen; only hiding the button does.
void HomeUI::GetDoublePlane() {
  if (!doubleGuard_.Allow()) return;
  ScreenServices::LogButtonClick("btn_double_plane");
  platform::Handle<HomeUI> self(this);
  ShowRewardVideo("temporary_double_plane_home", [self] {
    if (HomeUI* home = self.get()) SetShown(home->doublePlaneBtn, false);
    UserData::SetPlaneDouble(1);
    Dispatch(EventDefine::OnCollectDouble{});
  });
}

void HomeUI::GetDrone() {
  if (!droneGuard_.Allow()) return;
  ScreenServices::LogButtonClick("btn_drone");
  platform::Handle<HomeUI> self(this);
  ShowRewardVideo("temporary_drone_offer_home", [self] {
    if (HomeUI* home = self.get()) SetShown(home->droneBtn, false);
    // Unlike the double plane, this offer counts up: a saved 0 becomes 1, then 2. The event
    // carries the new count, so listeners needn't read the save.
    int32_t level = Add(UserData::DroneOffer(), 1);
    UserData::SetDroneOffer(level);
    Dispatch(EventDefine::OnDroneCollected(level));
  });
}

void HomeUI::OnPlayClick() {
  if (started_ || !playGuard_.Allow()) return;
  // Set before the event goes out, so a further click while listeners are starting the run is
  // turned away. It isn't reset here.
  started_ = true;  // one run per scene visit
  Dispatch(EventDefine::OnStartGame{});
  ScreenServices::LogGamePlay(true);
  // The screen goes dark last, after the start event and the log entry.
  gameObject().SetActive(false);
}

void HomeUI::OnSettingClick() {
  if (!settingGuard_.Allow()) return;
  // Asks whether an engine exists before Current() is used; with none, the click does nothing.
  if (!platform::Engine::HasCurrent()) return;
  if (UICtrl* ctrl = platform::Engine::Current().FindObjectOfType<UICtrl>()) ctrl->InitSettingPopup();
}

void HomeUI::ShowBonusFireRate() {
  ShowBonus(fireRateBonusPos.get(), fireRateEffectTxt.get(), fmt::format("+{}", fireRateAmount));
}

void HomeUI::ShowBonusYear() { ShowBonus(yearBonusPos.get(), yearEffectTxt.get(), fmt::format("+{}", yearAmount)); }

// Floats a short text such as "+1" over the upgrade just bought. It works on a copy, so the
// template stays as it is and quick purchases can overlap, each with a label of its own. Without
// an anchor, or with an inactive one, nothing is made.
void HomeUI::ShowBonus(platform::GameObject* anchor, platform::GameObject* effectTemplate, const std::string& text) {
  if (!anchor || !effectTemplate || !anchor->activeInHierarchy()) return;
  platform::GameObject* copy = platform::Object::Instantiate(*effectTemplate, &anchor->transform());
  if (!copy) return;
  copy->SetActive(true);
  // Position and rotation are reset so the copy starts exactly on its anchor, whatever offset the
  // template had; the quaternion is the identity, with w first.
  copy->transform().SetLocalPosition(glm::vec3(0));
  copy->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  auto* effect = copy->GetComponent<BonusTextOfferCtrl>();
  // Without the controller or its text the copy still rises, showing whatever the template holds.
  if (effect && effect->bonusTxt) effect->bonusTxt->text = text;
  // The copy climbs to a local height of 150 and is destroyed when the move completes; without
  // that step each purchase would leave another label under the anchor.
  platform::DOLocalMoveY(copy->transform(), 150, 1).SetEase(platform::Ease::OutBack).OnComplete([copy] {
    platform::Object::Destroy(copy);
  });
  if (effect) effect->FadeEffect();
}

}  // namespace Brinehold::Skyvolt
