// The item unlock popup under `parent` (the popups' node): "UnlockItemPopup" with its darkening
// background, an aura and the item's picture.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/UnlockItemPopup.h"

namespace Brinehold::Skyvolt {

UnlockItemPopup& BuildUnlockItemPopup(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
