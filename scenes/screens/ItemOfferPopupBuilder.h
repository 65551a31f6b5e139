// The item offer popup under `parent` (the popups' node): "ItemOfferPopup" with the item's picture and
// name, the four stat rows ("RowYear", "RowFire Rate", "RowRange", "RowFire Shoot", made from a hidden
// row template), "Claim" (a video) and "Reject" (shown 3 s after each opening).
#pragma once

#include "platform/engine/Transform.h"
#include "screens/ItemOfferPopup.h"

namespace Brinehold::Skyvolt {

ItemOfferPopup& BuildItemOfferPopup(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
