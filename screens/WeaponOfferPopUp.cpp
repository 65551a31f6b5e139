/*
 * Offers the next plane model for a rewarded video. Enabling the offer places the model and fills
 * three rows that compare the current plane with the next; both steps take the next plane from
 * NextPlane, so model and numbers agree. A claim changes saved data only in the video's reward
 * callback, which then announces the change and closes the offer.
 */
#include "screens/WeaponOfferPopUp.h"

#include <algorithm>
#include <limits>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "persistence/UserData.h"
#include "screens/ItemProperties.h"
#include "screens/PlaneShowcase.h"
#include "screens/ScreenAds.h"
#include "services/Tracking.h"

namespace Brinehold::Skyvolt {

using Zelk::UserData;

namespace {

// The sum is made in 64 bits and then limited, so a huge saved value stops at the end of the
// range: 2147483640 + 10 gives 2147483647 instead of wrapping.
int32_t AddClamped(int32_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The model shown as the offer's: the next one, or the last one at the end of the catalogue.
PlaneInfo NextPlane(const GameData& data) {
  const int count = static_cast<int>(data.PlaneData.data.size());
  const int64_t next = static_cast<int64_t>(UserData::PlaneLevel()) + 1;
  // Has to precede the clamp, whose upper bound would be -1, below its lower bound of 0. With 5
  // models, level 2 gives index 3, and level 4 gives 5, cut back to 4.
  if (count == 0) return PlaneInfo{};
  return data.GetPlane(static_cast<int>(std::clamp<int64_t>(next, 0, count - 1)));
}

}  // namespace

WeaponOfferPopUp::WeaponOfferPopUp(const WeaponOfferPopUp& other)
    : BaseSpecialOffer(other), graphics(other.graphics), fireRateProperties(other.fireRateProperties),
      fireRangeProperties(other.fireRangeProperties), powerProperties(other.powerProperties) {}

void WeaponOfferPopUp::RemapReferences(const platform::CloneMap& map) {
  BaseSpecialOffer::RemapReferences(map);
  graphics = map.Remap(graphics);
  fireRateProperties = map.Remap(fireRateProperties);
  fireRangeProperties = map.Remap(fireRangeProperties);
  powerProperties = map.Remap(powerProperties);
}

void WeaponOfferPopUp::OnEnableOfferFunc() {
  ShowPlane();
  Init();
}

void WeaponOfferPopUp::ShowPlane() {
  const GameData* data = GameData::Ins();
  if (!data) return;
  // Comes first because it fills an empty graphics handle, which the next line dereferences
  // without a test.
  PlaneShowcase::PlaceAnchor(graphics, "WeaponOfferGraphics", 2);
  PlaneShowcase::Show(*graphics, NextPlane(*data), PlaneShowcase::Pose::Reward);
}

void WeaponOfferPopUp::Init() {
  const GameData* data = GameData::Ins();
  if (!data) return;
  const PlaneInfo now = data->GetPlane(UserData::PlaneLevel());
  const PlaneInfo next = NextPlane(*data);
  if (ItemProperties* row = fireRateProperties.get()) row->ShowWeapon(now.fireRate, next.fireRate);
  if (ItemProperties* row = fireRangeProperties.get()) row->ShowWeapon(now.fireRange, next.fireRange);
  if (ItemProperties* row = powerProperties.get()) row->ShowWeapon(now.damage, next.damage);
}

void WeaponOfferPopUp::OnClickClaim() {
  if (!AllowClaim()) return;
  platform::Handle<WeaponOfferPopUp> self(this);
  ScreenAds::ShowRewardVideo(
      "startgame_claim_plane",
      [self] {
        // The callback comes later, when the popup may be gone; then nothing is granted. Testing
        // the flag here and clearing it first means a second callback adds no more years.
        if (!self || !UserData::ShowOfferWeapon()) return;
        UserData::SetShowOfferWeapon(false);
        UserData::SetYearAdded(AddClamped(UserData::YearAdded(), kYears));
        UserData::SetYearLevel(AddClamped(UserData::YearLevel(), kYears));
        UserData::SetYearCost(AddClamped(UserData::YearCost(), kYearCost));
        // Sent after the saves, so listeners that read the year values find the new ones.
        Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnInitOfferYear{});
        Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnInitPlane{});
        Zelk::Tracking::SetUserProperty("offer_claim_", "plane_" + std::to_string(UserData::PlaneLevel()));
        self->CloseGranted();
      },
      nullptr, true);
}

// Hides the model's anchor along with the popup; an anchor that was never made is skipped.
void WeaponOfferPopUp::OnDisable() {
  if (platform::GameObject* anchor = graphics.get()) anchor->SetActive(false);
}

}  // namespace Brinehold::Skyvolt
