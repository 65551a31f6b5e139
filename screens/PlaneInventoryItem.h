// PlaneInventoryItem: one card of the inventory: a plane model's picture and base year. Models never
// reached in a run (base year above "HighestNumberYearInGame") are black silhouettes whose stats
// button does nothing; models reached but above the current one are greyed. The next model, once
// reached in a run, carries the rewarded unlock ("unlock_plane_{index}"): each video adds the
// catalogue's yearReward years, and the model changes when they reach its base year. For the card of
// model 1 one video completes the model ("Get 0/1").
//
// What callers may rely on: a card index without a catalogue model shows the empty record (year 0,
// no picture), which counts as reached; an unlock video pays once per card showing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

class InventoryUI;
class UICtrl;

class PlaneInventoryItem : public platform::Component {
 public:
  platform::Handle<platform::Image> planeImg;         // model picture (black when never reached)
  platform::Handle<platform::Text> yearTxt;           // base year
  platform::Handle<platform::Button> statsBtn;        // opens the plane information panel
  platform::Handle<platform::Button> unlockBtn;       // rewarded unlock (next model only)
  platform::Handle<platform::Image> unlockImg, lightImg;  // unlock badge and highlight
  platform::Handle<platform::GameObject> greyImg;     // cover of a model reached but above the current
  platform::Handle<platform::GameObject> unlockVisual;
  platform::Handle<platform::Text> unlockTxt;         // "Get {0}/{1}"
  int planeLevelIndex = 0;
  platform::Handle<UICtrl> UICtrl_;
  platform::Handle<InventoryUI> inventoryUI;          // the inventory above (found when empty)

  bool Unlocked() const { return unlocked_; }
  bool silhouette() const { return silhouette_; }     // drawn black: never reached

  PlaneInventoryItem() = default;
  PlaneInventoryItem(const PlaneInventoryItem& other);

  void Init(int index);
  void UpdateUnlock();
  void ShowInfor();
  void UnlockAirPlaneModel();
  void UnlockAirPlaneModel1910();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void AfterUnlock();
  bool unlocked_ = false;
  bool silhouette_ = false;
  bool paid_ = false;
  long long pressFrame_ = -1;
};

}  // namespace Brinehold::Skyvolt
