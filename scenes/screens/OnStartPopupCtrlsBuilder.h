// The start-of-level offers under `parent` (the popups' node): "StartOffers" holding the plane offer
// "WeaponOfferPopUp" (model, three stat rows, "Claim", "Skip"), "DoublePlaneOfferPopup" and
// "DroneOfferPopup" (each "Claim" and "Skip"). The skip buttons show after the offer's delay.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/OnStartPopupCtrls.h"

namespace Brinehold::Skyvolt {

OnStartPopupCtrls& BuildOnStartPopupCtrls(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
