/*
 * Runs the mystery boxes' keys, prize pool and payments. A tapped box calls RemoveKey at once and
 * ClaimItem when its opening animation ends, so the key is spent before the prize is drawn.
 * ClaimItem draws from dataReward, pays, fills the box, tells the listeners and then takes the
 * prize out of the pool. Init must run first, as it makes the boxes and fills the pool from the
 * same list.
 */
#include "screens/BoxRewardCtrl.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/Logs.h"
#include "core/Yielder.h"
#include "data/GameData.h"
#include "gameplay/SFX.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/PictureRegistry.h"
#include "screens/BoxRewardItem.h"

namespace Brinehold::Skyvolt {

// Only the set-up is copied: a clone gets no boxes, pool or listeners until it is given its own.
BoxRewardCtrl::BoxRewardCtrl(const BoxRewardCtrl& other)
    : Component(other), rewardItemTemplate(other.rewardItemTemplate), defaultSpriteMoney(other.defaultSpriteMoney) {}

void BoxRewardCtrl::RemapReferences(const platform::CloneMap& map) {
  rewardItemTemplate = map.Remap(rewardItemTemplate);
}

void BoxRewardCtrl::Init() {
  keys_ = kKeys;
  const GameData* data = GameData::Ins();
  static const std::vector<MysterBox> none;
  const std::vector<MysterBox>& prizes = data ? data->mysteryBoxData.Data() : none;
  SpawnItem(prizes);
  SetData(prizes);
}

void BoxRewardCtrl::SpawnItem(const std::vector<MysterBox>& prizes) {
  items.clear();
  for (auto& old : allBoxes_)
    if (old) platform::Object::Destroy(&old->gameObject());
  allBoxes_.clear();
  BoxRewardItem* prefab = rewardItemTemplate.get();
  if (!prefab) return;
  // The boxes hold a handle, not a bare pointer, so a callback that arrives after this controller
  // is gone does nothing.
  platform::Handle<BoxRewardCtrl> self(this);
  for (size_t i = 0; i < prizes.size(); ++i) {
    platform::GameObject* copy = platform::Object::Instantiate(prefab->gameObject(), &transform());
    if (!copy) continue;
    copy->SetName(fmt::format("Box{}", i));
    BoxRewardItem* box = copy->GetComponent<BoxRewardItem>();
    if (!box) continue;
    box->Init(
        [self](BoxRewardItem* b, bool claimed) {
          if (self) self->RemoveKey(b, claimed);
        },
        [self](BoxRewardItem* b, bool claimed) {
          if (self) self->ClaimItem(b, claimed);
        });
    // The template is kept disabled, so its copy has to be switched on, after Init has hidden the
    // inner parts.
    copy->SetActive(true);
    items.emplace_back(box);
    allBoxes_.emplace_back(box);
  }
}

void BoxRewardCtrl::SetData(const std::vector<MysterBox>& prizes) {
  dataReward.clear();
  // The pool is a copy, so the draws use it up without touching the designer's list.
  dataReward = prizes;
}

MysterBox BoxRewardCtrl::GetRanDomReward(bool& special) const {
  special = false;
  const float total = MysteryBoxData::TotalWeight(dataReward);
  const float roll = total > 0 ? platform::Random::Range(0.0f, total) : 0.0f;
  const std::optional<size_t> at = MysteryBoxData::PickIndex(dataReward, roll);
  if (!at) return MysterBox{};
  special = dataReward[*at].specialReward;
  return dataReward[*at];
}

void BoxRewardCtrl::RemoveKey(BoxRewardItem* box, bool claimed) {
  // A box revealed without a key costs nothing and stays in items; only a tapped one leaves the
  // list.
  if (!claimed) return;
  keys_ -= 1;
  std::erase_if(items, [box](const platform::Handle<BoxRewardItem>& h) { return !h || h.get() == box; });
  if (keys_ <= 0) SetInteractButtonReward(false);
}

void BoxRewardCtrl::ClaimItem(BoxRewardItem* box, bool claimed) {
  itemSelect_ = box;
  bool special = false;
  dataItemSelect_ = GetRanDomReward(special);
  if (dataItemSelect_.type.reward != Reward::Coin) {
    Zelk::Logs::Log("Out of type reward: " + std::string(RewardName(dataItemSelect_.type.reward)));
  } else {
    if (claimed) {
      const uint64_t cash = Zelk::UserData::CurrentCash();
      const uint64_t add = dataItemSelect_.amountReward;
      // The test subtracts first because cash + add could wrap. With 50 of room left and a prize
      // of 80, 80 > 50 pays up to the maximum.
      Zelk::UserData::SetCash(add > std::numeric_limits<uint64_t>::max() - cash ? std::numeric_limits<uint64_t>::max()
                                                                               : cash + add,
                              true);
    }
    if (box) box->Populate(platform::PictureRegistry::Get(defaultSpriteMoney), fmt::format("{}", dataItemSelect_.amountReward));
  }
  // Handlers may close the screen; walk a copy.
  auto actions = openItemAction;
  // keys_ is read now, not at the tap: if two boxes are tapped before the first has opened, 3 keys
  // become 1 and both calls report 1.
  for (auto& action : actions)
    if (action) action(keys_, claimed && special);
  auto it = std::find(dataReward.begin(), dataReward.end(), dataItemSelect_);
  // Erases one entry only, so equal prizes in the list are each drawn in their turn. The empty
  // prize of an empty pool is not found and removes nothing.
  if (it != dataReward.end()) dataReward.erase(it);
}

void BoxRewardCtrl::WatchAdsGetKey() {
  keys_ = kKeys;
  SetInteractButtonReward(true);
}

void BoxRewardCtrl::SetInteractButtonReward(bool interact) {
  for (auto& box : items)
    if (box) box->SetInteractableButton(interact);
}

void BoxRewardCtrl::ShowAllReward(std::function<void()> callBack) {
  // An inactive object cannot run the coroutine, so the callback runs at once and the caller is
  // not left waiting.
  if (!gameObject().activeInHierarchy()) {
    if (callBack) callBack();
    return;
  }
  StartCoroutine(IEShowAllReward(this, std::move(callBack)));
}

platform::Routine BoxRewardCtrl::IEShowAllReward(BoxRewardCtrl* self, std::function<void()> callBack) {
  // Played once here for the whole group, since PlayAnim(false) makes no sound of its own.
  SFX::Instance()->PlayUnlockSound();
  auto closed = self->items;
  for (auto& box : closed)
    if (box) box->PlayAnim(false);
  co_await Zelk::Yielder::Wait(kShowAllWait);
  // After the wait only callBack is used, which the coroutine holds by value; self is not touched
  // again.
  if (callBack) callBack();
}

}  // namespace Brinehold::Skyvolt
