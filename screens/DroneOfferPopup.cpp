/*
 * Raises the stored drone level from the success callback of a rewarded video, then dispatches two
 * events and closes the popup. Saving comes first, so listeners that read the level find the new
 * one.
 */
#include "screens/DroneOfferPopup.h"

#include <limits>

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "persistence/UserData.h"
#include "screens/ScreenAds.h"

namespace Brinehold::Skyvolt {

void DroneOfferPopup::OnClickClaim() {
  if (!AllowClaim()) return;
  platform::Handle<DroneOfferPopup> self(this);
  ScreenAds::ShowRewardVideo(
      "temporary_drone_offer_offer",
      [self] {
        if (!self) return;
        const int32_t now = Zelk::UserData::DroneOffer();
        // Adding one to the largest int32 value would overflow, so the level stays there; 2
        // becomes 3.
        const int32_t level = now == std::numeric_limits<int32_t>::max() ? now : now + 1;
        Zelk::UserData::SetDroneOffer(level);
        Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnGetDrone{});
        Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnDroneCollected(level));
        self->CloseGranted();
      },
      nullptr, true);
}

}  // namespace Brinehold::Skyvolt
