// BoxRewardCtrl: the prizes and the boxes of the mystery-box screen. One box per prize of the
// designer's list; each opened box draws a prize from what is left of the list, by weight, without
// replacement, so the boxes of one screen show every prize once. Cash prizes opened with a key are
// paid at once; prizes revealed without a key pay nothing.
//
// What callers may rely on:
// - Init: 3 keys, a box per prize (made from rewardItemTemplate under this object), a fresh pool.
// - A key is spent when a closed box is tapped (RemoveKey); with no key left every closed box stops
//   taking taps until WatchAdsGetKey gives three more.
// - openItemAction(keys left, special) runs after each box has shown its prize; `special` only for a
//   special prize opened with a key.
// - An empty prize list makes no boxes; a prize other than cash shows nothing and pays nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/MysteryBoxData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Brinehold::Skyvolt {

class BoxRewardItem;

class BoxRewardCtrl : public platform::Component {
 public:
  static constexpr int kKeys = 3;            // keys at start and per video
  static constexpr float kShowAllWait = 3;   // seconds between revealing the rest and closing

  platform::Handle<BoxRewardItem> rewardItemTemplate;   // one box (kept disabled)
  std::string defaultSpriteMoney = "Icons/Cash";        // picture of a box that held cash
  std::vector<platform::Handle<BoxRewardItem>> items;   // the boxes still closed
  std::vector<MysterBox> dataReward;                    // the prizes still in the pool
  std::vector<std::function<void(int keys, bool special)>> openItemAction;

  BoxRewardItem* itemSelect() const { return itemSelect_.get(); }
  const MysterBox& dataItemSelect() const { return dataItemSelect_; }
  int mKeyAvailable() const { return keys_; }

  BoxRewardCtrl() = default;
  BoxRewardCtrl(const BoxRewardCtrl& other);

  void Init();
  void SpawnItem(const std::vector<MysterBox>& prizes);
  void SetData(const std::vector<MysterBox>& prizes);
  // The weighted draw from the pool; an empty pool gives an empty cash prize of 0.
  MysterBox GetRanDomReward(bool& special) const;
  void RemoveKey(BoxRewardItem* box, bool claimed);
  void ClaimItem(BoxRewardItem* box, bool claimed);
  void WatchAdsGetKey();
  void SetInteractButtonReward(bool interact);
  // Reveals every closed box at once (no cash), waits kShowAllWait seconds, then runs callBack.
  void ShowAllReward(std::function<void()> callBack);

  // Every box made by the last SpawnItem, opened or not, in order.
  const std::vector<platform::Handle<BoxRewardItem>>& allBoxes() const { return allBoxes_; }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  static platform::Routine IEShowAllReward(BoxRewardCtrl* self, std::function<void()> callBack);
  std::vector<platform::Handle<BoxRewardItem>> allBoxes_;
  platform::Handle<BoxRewardItem> itemSelect_;
  MysterBox dataItemSelect_;
  int keys_ = kKeys;
};

}  // namespace Brinehold::Skyvolt
