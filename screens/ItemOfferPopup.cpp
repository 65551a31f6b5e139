/*
 * Shows the pending progression item and turns a watched video into permanent upgrades. OnStart
 * wires the buttons and fills the popup; each opening clears the closing state and restarts the
 * delay of the reject button. A claim goes from OnClaim through the rewarded video to
 * ClaimCurrentItem, which only writes the save, and then hides the popup. closing_ is shared by
 * both buttons, so whichever closes the popup first blocks the other until the next opening.
 */
#include "screens/ItemOfferPopup.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/render/PictureRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ItemProperties.h"
#include "screens/ScreenAds.h"
#include "services/Tracking.h"

namespace Brinehold::Skyvolt {

using Zelk::UserData;

namespace {

// The sum is made in 64 bits and then limited, so a saved 2147483647 plus 1 stays 2147483647
// instead of overflowing.
int32_t AddClamped(int32_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The rows built at run time are not copied, so a clone makes its own in its first Fill.
ItemOfferPopup::ItemOfferPopup(const ItemOfferPopup& other)
    : BaseUI(other), parentContains(other.parentContains), itemProperties(other.itemProperties),
      avatar(other.avatar), nameTxt(other.nameTxt), claimButton(other.claimButton), rejectButton(other.rejectButton),
      timeShowRejectButton(other.timeShowRejectButton) {}

void ItemOfferPopup::RemapReferences(const platform::CloneMap& map) {
  BaseUI::RemapReferences(map);
  parentContains = map.Remap(parentContains);
  itemProperties = map.Remap(itemProperties);
  avatar = map.Remap(avatar);
  nameTxt = map.Remap(nameTxt);
  claimButton = map.Remap(claimButton);
  rejectButton = map.Remap(rejectButton);
}

void ItemOfferPopup::OnStart() {
  platform::Handle<ItemOfferPopup> self(this);
  if (platform::Button* b = claimButton.get())
    b->onClick.AddListener([self] {
      if (self) self->OnClaim();
    });
  if (platform::Button* b = rejectButton.get())
    b->onClick.AddListener([self] {
      if (self) self->OnReject();
    });
  Fill();
}

void ItemOfferPopup::OnFuctionEnable() {
  closing_ = false;
  // Rows exist only after a first Fill, so the first opening is left to OnStart.
  if (rows_.size()) Fill();  // a later opening shows the item of that moment
  if (platform::Button* reject = rejectButton.get()) {
    reject->gameObject().SetActive(false);
    // A timer left from an earlier opening would otherwise show the button before the full delay
    // of this one has passed.
    CancelInvoke("ShowReject");
    platform::Handle<platform::GameObject> button(&reject->gameObject());
    Invoke("ShowReject", timeShowRejectButton, [button] {
      if (button) button->SetActive(true);
    });
  }
}

void ItemOfferPopup::Fill() {
  const GameData* data = GameData::Ins();
  const ItemProgressionInfo info =
      data ? data->itemProgressionData.GetItemProgressionInfo(UserData::ItemProgressLevel()) : ItemProgressionInfo{};
  if (platform::Image* img = avatar.get()) {
    img->sprite = info.Avatar.empty() ? nullptr : platform::PictureRegistry::Get(info.Avatar);
    img->SetEnabled(img->sprite != nullptr);
  }
  if (platform::Text* t = nameTxt.get()) t->text = info.Name;
  const std::vector<std::pair<const char*, float>> stats = {
      {"Year", info.bonusYear}, {"Fire Rate", info.bonusFireRate}, {"Range", info.bonusRange}, {"Fire Shoot", info.bonusDamage}};
  ItemProperties* prefab = itemProperties.get();
  platform::GameObject* parent = parentContains.get();
  // The rows are created once; later calls only write new values into them. The name and value
  // pairs keep the order of stats, which ties row i to stat i.
  if (rows_.empty() && prefab && parent) {
    for (const auto& stat : stats) {
      ItemProperties* row = platform::Object::Instantiate(*prefab, &parent->transform());
      if (!row) continue;
      row->gameObject().SetName(std::string("Row") + stat.first);
      row->gameObject().SetActive(true);
      rows_.emplace_back(row);
    }
  }
  for (size_t i = 0; i < rows_.size() && i < stats.size(); ++i)
    if (ItemProperties* row = rows_[i].get()) row->Show(stats[i].first, stats[i].second);
}

// Touches nothing but saved data and the tracking property, so it needs no popup instance. It does
// not check that an item is pending; the caller must do that.
void ItemOfferPopup::ClaimCurrentItem() {
  UserData::SetCanGetCurrentProgressItem(false);
  UserData::SetItemProgressLevel(AddClamped(UserData::ItemProgressLevel(), 1));
  UserData::SetItemProgression(0);
  UserData::SetYearAdded(AddClamped(UserData::YearAdded(), 1));
  UserData::SetYearLevel(AddClamped(UserData::YearLevel(), 1));
  UserData::SetYearCost(AddClamped(UserData::YearCost(), 100));
  UserData::SetFireRateAdded(UserData::FireRateAdded() + 1);
  UserData::SetFireRangeAdded(UserData::FireRangeAdded() + 1);
  UserData::SetDamageAdded(UserData::DamageAdded() + 1);
  // Runs after the years were raised, because the rule decides on the saved years whether the
  // plane moves to the next model. It gets the first year of every model in catalogue order.
  if (const GameData* data = GameData::Ins()) {
    std::vector<float> years;
    for (const PlaneInfo& plane : data->PlaneData.data) years.push_back(plane.year);
    UserData::ApplyPlaneModelRule(years, true);
  }
  // Read after the raise, so claiming at level 2 reports "helmet_3".
  Zelk::Tracking::SetUserProperty("skin_own_helmet", "helmet_" + std::to_string(UserData::ItemProgressLevel()));
}

void ItemOfferPopup::OnClaim() {
  // A second click in the same frame is dropped, while a click in a later frame passes, so a video
  // that gave no reward can be tried again.
  if (closing_ || claimFrame_ == platform::Time::frameCount()) return;
  claimFrame_ = platform::Time::frameCount();
  platform::Handle<ItemOfferPopup> self(this);
  ScreenAds::ShowRewardVideo(
      "endgame_claim_helmet",
      [self] {
        // Checked again when the reward arrives, as the popup may have closed meanwhile. The first
        // claim clears the pending flag, so a second reward cannot raise the stats twice.
        if (!self || self->closing_ || !UserData::CanGetCurrentProgressItem()) return;
        ClaimCurrentItem();
        self->closing_ = true;
        self->Hide();
      },
      nullptr, true);
}

void ItemOfferPopup::OnReject() {
  if (closing_) return;
  // The pending flag is left alone, so the item can be offered again.
  closing_ = true;
  Hide();
}

}  // namespace Brinehold::Skyvolt
