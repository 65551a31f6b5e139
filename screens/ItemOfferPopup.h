// ItemOfferPopup: the offer of a complete progression item: its picture, name and four stat rows
// ("Year", "Fire Rate", "Range", "Fire Shoot" with the item's bonuses). Claiming takes a rewarded
// video ("endgame_claim_helmet"); on the reward the item is claimed: the chain moves on
// ("ItemProgressLevel" + 1, "ItemProgression" 0, offer no longer pending), the plane's permanent
// stats rise by fixed steps ("YearAdded", "YearLevel" + 1, "YearCost" + 100, "RateAdded",
// "RangeAdded", "DamageAdded" + 1), the plane moves to the next model when those years reach it,
// the user property "skin_own_helmet" = "helmet_{level}", and the popup closes. The reject button
// shows 3 s after each opening and closes the popup; the offer stays pending for the next run.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/OfferItem.h"
#include "screens/panels/BaseUI.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

class ItemProperties;

class ItemOfferPopup : public BaseUI {
 public:
  platform::Handle<platform::GameObject> parentContains;   // parent of the stat rows
  platform::Handle<ItemProperties> itemProperties;         // template of one row (kept disabled)
  platform::Handle<platform::Image> avatar;
  platform::Handle<platform::Text> nameTxt;
  platform::Handle<platform::Button> claimButton, rejectButton;
  float timeShowRejectButton = 3;                          // seconds
  OfferItem offerItem;

  ItemOfferPopup() = default;
  ItemOfferPopup(const ItemOfferPopup& other);

  void OnStart() override;
  void OnFuctionEnable() override;
  void OnClaim();
  void OnReject();

  // The claim's saved changes (used by OnClaim's reward).
  static void ClaimCurrentItem();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Fill();
  std::vector<platform::Handle<ItemProperties>> rows_;
  bool closing_ = false;
  long long claimFrame_ = -1;
};

}  // namespace Brinehold::Skyvolt
