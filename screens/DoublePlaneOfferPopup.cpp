/*
 * Grants the second plane from the success callback of a rewarded video. The flag is stored before
 * OnCollectDouble goes out, so listeners that read it find the new value, and the popup closes
 * last.
 */
#include "screens/DoublePlaneOfferPopup.h"

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "persistence/UserData.h"
#include "screens/ScreenAds.h"

namespace Brinehold::Skyvolt {

void DoublePlaneOfferPopup::OnClickClaim() {
  if (!AllowClaim()) return;
  platform::Handle<DoublePlaneOfferPopup> self(this);
  ScreenAds::ShowRewardVideo(
      "temporary_double_plane_offer",
      [self] {
        if (!self) return;
        Zelk::UserData::SetPlaneDouble(1);
        Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnCollectDouble{});
        self->CloseGranted();
      },
      nullptr, true);
}

}  // namespace Brinehold::Skyvolt
