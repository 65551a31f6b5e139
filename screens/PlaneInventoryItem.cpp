/*
 * Draws one inventory card and runs its rewarded unlock. Init compares the card's index with the
 * player's plane level, and its base year with the highest year reached in a run, to choose
 * between silhouette, grey cover, plain card and unlock card. A finished video adds years to the
 * saved counters, sends the events that tell the rest of the game, and has the inventory rebuild
 * its cards, after which this card hides itself. paid_ and pressFrame_ guard that path against
 * repeated presses and repeated rewards.
 */
#include "screens/PlaneInventoryItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "gameplay/SFX.h"
#include "persistence/UserData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/InventoryUI.h"
#include "screens/PlaneIcons.h"
#include "screens/ScreenAds.h"
#include "screens/UICtrl.h"
#include "services/Tracking.h"

namespace Brinehold::Skyvolt {

using Zelk::UserData;

namespace {

void SetShown(platform::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
template <class T>
void SetShown(const platform::Handle<T>& h, bool on) {
  if (T* c = h.get()) c->gameObject().SetActive(on);
}

// Adds in 64 bits and then limits the sum, so 2147483600 plus 100 gives 2147483647 instead of
// overflowing.
int32_t AddClamped(int32_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Moves the three saved counters together; each year counts 100 in YearCost, so 5 years add 500
// there.
void AddYears(int64_t years) {
  UserData::SetYearAdded(AddClamped(UserData::YearAdded(), years));
  UserData::SetYearLevel(AddClamped(UserData::YearLevel(), years));
  UserData::SetYearCost(AddClamped(UserData::YearCost(), years * 100));
}

void Dispatch(const auto& e) { Zelk::EventDispatcher::Instance()->Dispatch(e); }

}  // namespace

// The state flags and pressFrame_ are not copied: a cloned card starts at its defaults until Init
// sets it up.
PlaneInventoryItem::PlaneInventoryItem(const PlaneInventoryItem& other)
    : Component(other), planeImg(other.planeImg), yearTxt(other.yearTxt), statsBtn(other.statsBtn),
      unlockBtn(other.unlockBtn), unlockImg(other.unlockImg), lightImg(other.lightImg), greyImg(other.greyImg),
      unlockVisual(other.unlockVisual), unlockTxt(other.unlockTxt), planeLevelIndex(other.planeLevelIndex),
      UICtrl_(other.UICtrl_), inventoryUI(other.inventoryUI) {}

void PlaneInventoryItem::RemapReferences(const platform::CloneMap& map) {
  planeImg = map.Remap(planeImg);
  yearTxt = map.Remap(yearTxt);
  statsBtn = map.Remap(statsBtn);
  unlockBtn = map.Remap(unlockBtn);
  unlockImg = map.Remap(unlockImg);
  lightImg = map.Remap(lightImg);
  greyImg = map.Remap(greyImg);
  unlockVisual = map.Remap(unlockVisual);
  unlockTxt = map.Remap(unlockTxt);
  UICtrl_ = map.Remap(UICtrl_);
  inventoryUI = map.Remap(inventoryUI);
}

// Can run again on the same card: it sets every visual anew, allows a new payout and replaces the
// button listeners instead of adding to them.
void PlaneInventoryItem::Init(int index) {
  if (!UICtrl_) UICtrl_ = UICtrl::Instance();
  if (!inventoryUI) {
    // The nearest inventory above the card (neither the card itself nor the root).
    for (platform::Transform* up = transform().parent(); up && up->parent(); up = up->parent())
      if (InventoryUI* found = up->gameObject().GetComponent<InventoryUI>()) {
        inventoryUI = found;
        break;
      }
  }
  const GameData* data = GameData::Ins();
  const PlaneInfo plane = data ? data->GetPlane(index) : PlaneInfo{};
  const float Y = plane.year;
  const int H = UserData::HighestNumberYearInGame();
  const int P = UserData::PlaneLevel();
  const int M = index;
  planeLevelIndex = M;
  paid_ = false;

  platform::Image* icon = planeImg.get();
  if (icon) icon->sprite = PlaneIcons::IconOf(plane);
  // A base year equal to the highest year counts as reached: with 1920 reached, a 1920 model is
  // drawn in colour and a 1921 model in black.
  silhouette_ = Y > static_cast<float>(H);
  if (icon) icon->color = silhouette_ ? platform::Color(0, 0, 0, 1) : platform::Color::White();
  // With plane level 3, a reached model 5 gets the cover, while models up to 3 do not.
  SetShown(greyImg.get(), !silhouette_ && P < M);
  SetShown(unlockVisual.get(), false);
  SetShown(unlockBtn, false);
  SetShown(unlockImg, false);
  SetShown(lightImg, false);
  SetShown(statsBtn, true);

  platform::Handle<PlaneInventoryItem> self(this);
  if (platform::Button* b = statsBtn.get()) {
    b->onClick.RemoveAllListeners();
    b->interactable = !silhouette_;
    if (!silhouette_)
      b->onClick.AddListener([self] {
        if (self) self->ShowInfor();
      });
  }
  unlocked_ = P >= M;

  // Only the model directly above the current one qualifies: at plane level 3 that is card 4. The
  // sum is made in 64 bits so the largest level cannot overflow. The unlock button then takes the
  // place of the stats button.
  if (static_cast<int64_t>(M) == static_cast<int64_t>(P) + 1 && !silhouette_) {
    SetShown(statsBtn, false);
    SetShown(unlockVisual.get(), true);
    SetShown(unlockBtn, true);
    if (platform::Button* b = unlockBtn.get()) {
      b->onClick.RemoveAllListeners();
      b->interactable = true;
      if (M == 1)
        b->onClick.AddListener([self] {
          if (self) self->UnlockAirPlaneModel1910();
        });
      else
        b->onClick.AddListener([self] {
          if (self) self->UnlockAirPlaneModel();
        });
    }
    // The count is fixed because UnlockAirPlaneModel1910 grants all the missing years with one
    // video.
    if (M == 1) {
      if (platform::Text* t = unlockTxt.get()) t->text = fmt::format("Get {}/{}", 0, 1);
      SetShown(unlockImg, true);
      SetShown(lightImg, true);
    } else {
      UpdateUnlock();
    }
  }
  if (platform::Text* t = yearTxt.get()) t->text = fmt::format("{}", Y);
}

void PlaneInventoryItem::UpdateUnlock() {
  const GameData* data = GameData::Ins();
  if (!data) return;
  const InventoryInfo inv = data->GetInventoryInfo();
  const int P = UserData::PlaneLevel();
  const double Yc = data->GetPlane(P).year;
  const double Yn = data->GetPlane(P + 1).year;
  const double A = UserData::YearAdded();
  const int R = std::max(1, inv.yearReward);  // a reward of 0 years could never unlock anything
  // Videos still needed, rounded up. From 1920 to 1930 with 3 years added and 5 per video, 7 years
  // are missing, 7 / 5 rounds up to 2, and with adsNumber 3 the text reads "Get 1/3". The lower
  // limit of 0 covers years that already suffice.
  const int needed = static_cast<int>(std::max(0.0, std::ceil((Yn - (Yc + A)) / R)));
  if (platform::Text* t = unlockTxt.get()) t->text = fmt::format("Get {}/{}", inv.adsNumber - needed, inv.adsNumber);
  SetShown(unlockImg, true);
  SetShown(lightImg, true);
}

void PlaneInventoryItem::ShowInfor() {
  if (silhouette_) return;
  // Saved before the panel opens, because PlaneInforUI reads its level from there.
  UserData::SetPlaneInforLevel(planeLevelIndex);
  if (UICtrl* ui = UICtrl_.get()) ui->InitPlaneInforUI();
}

void PlaneInventoryItem::UnlockAirPlaneModel() {
  // The frame number stops a second press within the same frame, and paid_ stops presses after the
  // reward.
  if (paid_ || pressFrame_ == platform::Time::frameCount()) return;
  pressFrame_ = platform::Time::frameCount();
  platform::Handle<PlaneInventoryItem> self(this);
  ScreenAds::ShowRewardVideo(
      "unlock_plane_" + std::to_string(planeLevelIndex),
      [self] {
        if (!self || self->paid_) return;
        // Set before any years are added, so a callback that arrives twice pays once.
        self->paid_ = true;
        const GameData* data = GameData::Ins();
        if (!data) return;
        const int R = std::max(0, data->GetInventoryInfo().yearReward);
        AddYears(R);
        const int P = UserData::PlaneLevel();
        const double Yc = data->GetPlane(P).year;
        const double Yn = data->GetPlane(P + 1).year;
        // Read after AddYears, so the new years are included in the comparison.
        const double A = UserData::YearAdded();
        // Reaching the base year exactly is enough. From 1920 towards 1930, 10 added years send
        // OnInitPlane, while 5 send the progression event with 1925 and 1930.
        if (Yn <= Yc + A) {
          Dispatch(EventDefine::OnInitPlane{});
          if (InventoryUI* inv = self->inventoryUI.get()) inv->ShowPlane();
          // The level is read again here instead of reusing P, so a change made since then is the
          // one reported.
          Zelk::Tracking::SetUserProperty("skin_own_inventory", "plane_" + std::to_string(UserData::PlaneLevel()));
        } else {
          Dispatch(EventDefine::OnInitPlaneProgression(static_cast<float>(Yc + A), static_cast<float>(Yn)));
        }
        self->AfterUnlock();
      },
      nullptr, true);
}

void PlaneInventoryItem::UnlockAirPlaneModel1910() {
  if (paid_ || pressFrame_ == platform::Time::frameCount()) return;
  pressFrame_ = platform::Time::frameCount();
  platform::Handle<PlaneInventoryItem> self(this);
  ScreenAds::ShowRewardVideo(
      "unlock_plane_" + std::to_string(planeLevelIndex),
      [self] {
        if (!self || self->paid_) return;
        self->paid_ = true;
        const GameData* data = GameData::Ins();
        if (!data) return;
        const int P = UserData::PlaneLevel();
        const double Yc = data->GetPlane(P).year;
        const double Yn = data->GetPlane(P + 1).year;
        // The whole years still missing: a next model of 1912, a current one of 1900 and 4 years
        // added give 8. The limit of 0 keeps a surplus from taking years away.
        const int64_t e = std::max<int64_t>(0, static_cast<int64_t>(Yn - (Yc + UserData::YearAdded())));
        AddYears(e);
        // Sent without the year comparison that UnlockAirPlaneModel makes, as the gap has just
        // been filled.
        Dispatch(EventDefine::OnInitPlane{});
        Dispatch(EventDefine::OnInitOfferYear{});
        if (InventoryUI* inv = self->inventoryUI.get()) inv->ShowPlane();
        Zelk::Tracking::SetUserProperty("skin_own_inventory", "plane_" + std::to_string(UserData::PlaneLevel()));
        if (InventoryUI* inv = self->inventoryUI.get()) inv->SpawnInventoryItem();
        SFX::Instance()->PlayPickingSound();
        if (self) self->gameObject().SetActive(false);
      },
      nullptr, true);
}

// Runs after each paid video of the later models, whether or not the plane changed, so the rebuilt
// cards show the new count. The handle is tested again after the rebuild, before the card is
// touched.
void PlaneInventoryItem::AfterUnlock() {
  Dispatch(EventDefine::OnInitOfferYear{});
  platform::Handle<PlaneInventoryItem> self(this);
  if (InventoryUI* inv = inventoryUI.get()) inv->SpawnInventoryItem();
  SFX::Instance()->PlayPickingSound();
  // The rebuild destroys this card at the end of the frame; until then it is hidden.
  if (self) self->gameObject().SetActive(false);
}

}  // namespace Brinehold::Skyvolt
