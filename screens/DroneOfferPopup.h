// DroneOfferPopup: the rewarded drone for the coming run. A video ("temporary_drone_offer_offer")
// raises "DroneOffer" by one, raises OnGetDrone and OnDroneCollected with the new level, and closes
// the offer. Nothing queues it before a level; a screen may open it from a button of its own.
#pragma once

#include "screens/BaseSpecialOffer.h"

namespace Brinehold::Skyvolt {

class DroneOfferPopup : public BaseSpecialOffer {
 public:
  void OnClickClaim() override;
};

}  // namespace Brinehold::Skyvolt
